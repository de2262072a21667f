/*
 * Lays out a boxed menu, draws it and runs its bar until a key ends it. MenuLayout fixes the
 * geometry once, when it is built, and draws single items; MenuRun turns each key into a bar move
 * or an exit and never draws. RunMenu passes keys to MenuRun and has the layout repaint what
 * changed. Both classes keep references to the caller's Menu, so it must outlive them. Items are
 * numbered from 0 inside and from 1 in choice.
 */
#include "ui/menu.h"

#include <algorithm>
#include <optional>

#include "os/ascii_case.h"
#include "ui/list_bar.h"

namespace ui {
namespace {

constexpr int kColumnGap = 2;
constexpr int kLetterLabels = 26;
constexpr int kFunctionKeyLabels = 10;

// Where everything of one menu goes on the screen.
class MenuLayout {
 public:
  explicit MenuLayout(const Menu& menu) : menu_(menu) {
    const int count = std::min(static_cast<int>(menu.items.size()), kMaxMenuItems);
    for (int i = 0; i < count; ++i) {
      items_.push_back(menu.items[static_cast<std::size_t>(i)].substr(0, kMaxMenuItemLength));
      item_width_ = std::max(item_width_, static_cast<int>(items_.back().size()));
    }
    // The upper bound is at least 1 even without items, since std::clamp needs its bounds in
    // order. Three items with columns 5 give 3 columns.
    columns_ = std::clamp(menu.columns, 1, std::max(count, 1));
    label_width_ = menu.selection == MenuSelection::kLetters        ? 2
                   : menu.selection == MenuSelection::kFunctionKeys ? 4
                                                                    : 0;
    const int margin = std::max(menu.margin, 0);
    const int cell = label_width_ + item_width_;
    const int items_width = 2 * margin + columns_ * cell + (columns_ - 1) * kColumnGap;
    int titles_width = 0;
    for (const std::string* title : {&menu.title, &menu.second_title}) {
      if (title->empty()) continue;
      ++title_rows_;
      titles_width = std::max(titles_width, static_cast<int>(title->size()));
    }
    if (title_rows_ > 0) ++title_rows_;  // the blank row under the titles
    // Margin 1 and two columns of unlabelled 10-wide items make items_width 2 + 20 + 2 = 24 and
    // width 26, so centring on 80 columns gives x1_ 28 and x2_ 53. Capping width and height at the
    // screen size keeps the upper bounds of the clamps below at 1 or more.
    const int width = std::min(std::max(items_width, titles_width) + 2, kColumns);
    const int rows = (count + columns_ - 1) / columns_;
    const int height = std::min(rows + title_rows_ + 2, kRows);
    x1_ = menu.left == 0 ? (kColumns - width) / 2 + 1 : menu.left;
    x1_ = std::clamp(x1_, 1, kColumns - width + 1);
    y1_ = std::clamp(menu.top, 1, kRows - height + 1);
    x2_ = x1_ + width - 1;
    y2_ = y1_ + height - 1;
    // When the titles are wider than the items, the item block moves right by half the spare
    // width: inner width 28 and items_width 20 move it 4. The min keeps that shift from going
    // negative when the window was cut to the screen.
    items_x_ = x1_ + 1 + margin + (width - 2 - std::min(items_width, width - 2)) / 2;
    cell_width_ = cell;
  }

  int count() const { return static_cast<int>(items_.size()); }
  int columns() const { return columns_; }
  const std::string& item(int i) const { return items_[static_cast<std::size_t>(i)]; }

  // Opens the window and draws the box and titles.
  bool Open(Interface& interface) const {
    const int bg = menu_.item_bg;
    const bool bars = menu_.box_style == 5;
    if (!interface.OpenWindow(x1_, y1_, x2_, y2_, menu_.box_fg, bg, bars ? 0 : menu_.box_style)) {
      return false;
    }
    Screen& screen = interface.screen();
    if (bars) {
      screen.DrawHorizLine(x1_, x2_, y1_, menu_.box_fg, bg, 223);
      screen.DrawHorizLine(x1_, x2_, y2_, menu_.box_fg, bg, 196);
    }
    int y = y1_ + 1;
    for (const std::string* title : {&menu_.title, &menu_.second_title}) {
      if (title->empty()) continue;
      screen.PutBetween(x1_ + 1, x2_ - 1, y++, menu_.title_fg, bg, *title);
    }
    return true;
  }

  // With 3 columns, item 4 lands in the second column of the second row. Padding the text to
  // item_width_ makes the bar cover the full cell, whatever the item's own length.
  void DrawItem(Screen& screen, int i, bool under_bar) const {
    const int x = items_x_ + (i % columns_) * (cell_width_ + kColumnGap);
    const int y = y1_ + 1 + title_rows_ + i / columns_;
    const int fg = under_bar ? menu_.bar_fg : menu_.item_fg;
    const int bg = under_bar ? menu_.bar_bg : menu_.item_bg;
    const int mark_fg = under_bar ? menu_.bar_fg : menu_.first_letter_fg;
    std::string text = item(i);
    text.resize(static_cast<std::size_t>(item_width_), ' ');
    screen.PutText(x + label_width_, y, fg, bg, text);
    if (label_width_ > 0) {
      screen.PutText(x, y, mark_fg, bg, Label(i));
    } else if (menu_.selection == MenuSelection::kFirstLetter) {
      const auto first = text.find_first_not_of(' ');
      if (first != std::string::npos) {
        screen.PutText(x + static_cast<int>(first), y, mark_fg, bg, text.substr(first, 1));
      }
    }
  }

 private:
  // Items past the 26th letter or the tenth function key get a blank label of the same width, so
  // their texts still line up.
  std::string Label(int i) const {
    std::string label;
    if (menu_.selection == MenuSelection::kLetters && i < kLetterLabels) {
      label = std::string(1, static_cast<char>('A' + i));
    } else if (menu_.selection == MenuSelection::kFunctionKeys && i < kFunctionKeyLabels) {
      label = "F" + std::to_string(i + 1);
    }
    label.resize(static_cast<std::size_t>(label_width_), ' ');
    return label;
  }

  const Menu& menu_;
  std::vector<std::string> items_;
  int item_width_ = 0;
  int label_width_ = 0;
  int cell_width_ = 0;
  int columns_ = 1;
  int title_rows_ = 0;
  int x1_ = 1, y1_ = 1, x2_ = 1, y2_ = 1;
  int items_x_ = 1;
};

// The bar's run through the keys of one menu.
class MenuRun {
 public:
  MenuRun(const Menu& menu, const MenuLayout& layout, int bar)
      : menu_(menu), layout_(layout), bar_(bar) {}

  int bar() const { return bar_; }

  // Handles one key; returns how the menu ends, or nullopt to go on.
  std::optional<MenuExit> Press(Key key) {
    const int n = layout_.count();
    const int columns = layout_.columns();
    switch (key) {
      case kUp:
      case kMouseUp:
        bar_ = bar_ >= columns ? bar_ - columns : LastInColumn(bar_ % columns);
        return std::nullopt;
      case kDown:
      case kMouseDown:
        bar_ = bar_ + columns < n ? bar_ + columns : bar_ % columns;
        return std::nullopt;
      case kRight:
      case kSpace:
      case kMouseRight:
        bar_ = (bar_ + 1) % n;
        return std::nullopt;
      case kLeft:
      case kMouseLeft:
        // Adding n - 1 instead of subtracting 1 keeps the value from going below 0: from item 0 of
        // 5, 4 % 5 is 4.
        bar_ = (bar_ + n - 1) % n;
        return std::nullopt;
      case kHome:
        bar_ = 0;
        return std::nullopt;
      case kEnd:
        bar_ = n - 1;
        return std::nullopt;
      case kEnter:
      case kMouseLeftButton:
        return MenuExit::kChosen;
      case kEsc:
      case kMouseRightButton:
        if (menu_.esc_rule == MenuEscRule::kLeave) return MenuExit::kEscaped;
        bar_ = n - 1;
        return std::nullopt;
      default:
        return PressSelectionKey(key);
    }
  }

 private:
  // The result may lie a row above the bottom one when the last row is short. With 7 items in 3
  // columns, column 1 gives (7 - 1 - 1) / 3 * 3 + 1 = 4, as there is no item 7.
  int LastInColumn(int column) const {
    const int n = layout_.count();
    const int columns = layout_.columns();
    return (n - 1 - column) / columns * columns + column;
  }

  std::optional<MenuExit> PressSelectionKey(Key key) {
    const int n = layout_.count();
    switch (menu_.selection) {
      case MenuSelection::kLetters: {
        const int i = os::AsciiLower(static_cast<char>(key)) - 'a';
        // The cast keeps only the low byte, so key < 128 is needed to reject larger codes: 0x161
        // would otherwise pass for 'a'.
        if (key < 128 && i >= 0 && i < std::min(n, kLetterLabels)) return Choose(i);
        break;
      }
      case MenuSelection::kFunctionKeys: {
        const int i = key - kF1;
        if (i >= 0 && i < std::min(n, kFunctionKeyLabels)) return Choose(i);
        break;
      }
      case MenuSelection::kFirstLetter:
        if (IsLetterOrDigitKey(key)) return ChooseByFirstLetter(static_cast<char>(key));
        break;
      case MenuSelection::kBarKeys:
        break;
    }
    return std::nullopt;
  }

  std::optional<MenuExit> ChooseByFirstLetter(char letter) {
    const std::optional<int> found = NextMatch(
        bar_, layout_.count(), [&](int i) { return StartsWithLetter(layout_.item(i), letter); });
    if (!found) return std::nullopt;
    return Choose(*found);
  }

  // Moves the bar as well, because RunMenu reports the choice from the bar's position.
  MenuExit Choose(int i) {
    bar_ = i;
    return MenuExit::kChosen;
  }

  const Menu& menu_;
  const MenuLayout& layout_;
  int bar_;
};

}  // namespace

MenuExit RunMenu(Interface& interface, const Menu& menu, bool keep, int& choice) {
  const MenuLayout layout(menu);
  // The count is tested first because MenuRun takes remainders by it and relies on it not being 0.
  if (layout.count() == 0 || !layout.Open(interface)) return MenuExit::kEscaped;
  Screen& screen = interface.screen();
  screen.HideCursor();
  const bool in_range = choice >= 1 && choice <= layout.count();
  MenuRun run(menu, layout, in_range ? choice - 1 : 0);
  for (int i = 0; i < layout.count(); ++i) layout.DrawItem(screen, i, i == run.bar());
  std::optional<MenuExit> exit;
  while (!exit) {
    const int before = run.bar();
    exit = run.Press(interface.GetKey());
    // Also runs after the key that ended the menu, so a window left open by keep shows the bar on
    // the chosen item.
    if (run.bar() != before) {
      layout.DrawItem(screen, before, false);
      layout.DrawItem(screen, run.bar(), true);
    }
  }
  choice = run.bar() + 1;
  if (!keep) interface.CloseWindow();
  return *exit;
}

}  // namespace ui
