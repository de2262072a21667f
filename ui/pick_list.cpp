/*
 * Shows a list of texts in a box and moves a bar over it until an item is chosen or the list is
 * left. The constructor settles the size, Open places the window, and Run then loops over draw and
 * key, so they must be called in that order. Only the index of the bar and the first visible item
 * change meanwhile.
 */
#include "ui/pick_list.h"

#include <algorithm>

#include "ui/list_bar.h"

namespace ui {
namespace {

class PickList {
 public:
  PickList(Interface& interface, const std::vector<std::string>& items, int item_width)
      : interface_(interface), s_(interface.settings().pick_list), items_(items) {
    item_width_ = item_width;
    if (item_width_ <= 0) {
      for (const std::string& item : items) {
        item_width_ = std::max(item_width_, static_cast<int>(item.size()));
      }
    }
    // The 4 columns kept back are the two box edges and the two mark columns.
    item_width_ = std::clamp(item_width_, 1, kColumns - 4);
    rows_ = std::clamp(s_.rows_visible, 1, kRows - 2);
    // Needs a list that is not empty, or no row would be left; PickFromList turns empty lists away
    // first.
    rows_ = std::min(rows_, count());
  }

  int count() const { return static_cast<int>(items_.size()); }

  bool Open(int x, int y) {
    const int width = item_width_ + 4;
    const int height = rows_ + 2;
    // An item width of 20 makes the window 24 wide, so x = 70 becomes 57 and the right edge falls
    // on column 80.
    x1_ = std::clamp(x, 1, kColumns - width + 1);
    y1_ = std::clamp(y, 1, kRows - height + 1);
    return interface_.OpenWindow(x1_, y1_, x1_ + width - 1, y1_ + height - 1, s_.box_fg, s_.box_bg,
                                 s_.box_style);
  }

  std::optional<int> Run(int start) {
    bar_ = start >= 0 && start < count() ? start : 0;
    interface_.screen().HideCursor();
    for (;;) {
      Draw();
      const Key key = interface_.GetKey();
      // Tested before Move, so a choosing key that is also a letter chooses and does not search.
      if (key == s_.choose_key || key == kMouseLeftButton) return bar_;
      if (key == kEsc || key == kMouseRightButton) return std::nullopt;
      Move(key);
    }
  }

 private:
  void Move(Key key) {
    if (const std::optional<int> moved = MovedBar(key, bar_, count(), 1, rows_)) {
      bar_ = *moved;
    } else if (IsLetterOrDigitKey(key)) {
      const char letter = static_cast<char>(key);
      bar_ = NextMatch(bar_, count(), [&](int i) {
               return StartsWithLetter(items_[static_cast<std::size_t>(i)], letter);
             }).value_or(bar_);
    }
  }

  void Draw() {
    // Scrolls no further than needed: with 5 rows from item 0, a bar on item 5 makes item 1 the
    // first. Since rows_ is at most count(), the rows drawn below never run past the last item.
    if (bar_ < top_) top_ = bar_;
    if (bar_ >= top_ + rows_) top_ = bar_ - rows_ + 1;
    Screen& screen = interface_.screen();
    for (int row = 0; row < rows_; ++row) {
      const int i = top_ + row;
      const bool under_bar = i == bar_;
      const int fg = under_bar ? s_.bar_fg : s_.item_fg;
      const int bg = under_bar ? s_.item_fg : s_.item_bg;
      std::string line(1, static_cast<char>(under_bar ? s_.left_mark : ' '));
      line += items_[static_cast<std::size_t>(i)].substr(0, static_cast<std::size_t>(item_width_));
      // Padded to the item width plus the left mark, so the right mark lines up and a shorter item
      // wipes out what a longer one left.
      line.resize(static_cast<std::size_t>(item_width_) + 1, ' ');
      line += static_cast<char>(under_bar ? s_.right_mark : ' ');
      screen.PutText(x1_ + 1, y1_ + 1 + row, fg, bg, line);
    }
  }

  Interface& interface_;
  const PickListSettings& s_;
  // The caller's vector, not a copy: it must outlive the list and stay unchanged while it runs.
  const std::vector<std::string>& items_;
  int item_width_ = 0;
  int rows_ = 1;
  int x1_ = 1, y1_ = 1;
  int top_ = 0;
  int bar_ = 0;
};

}  // namespace

std::optional<int> PickFromList(Interface& interface, int x, int y,
                                const std::vector<std::string>& items, int item_width, int start) {
  if (items.empty()) return std::nullopt;
  PickList list(interface, items, item_width);
  if (!list.Open(x, y)) return std::nullopt;
  const std::optional<int> chosen = list.Run(start);
  interface.CloseWindow();
  return chosen;
}

}  // namespace ui
