/*
 * Shows a directory in a window and repeats draw, key, action until a file is chosen or the user
 * leaves. The mask is split into directory and pattern, which the chooser keeps together with the
 * entries read for them and the index of the bar. Load has to come before Run, and Run needs at
 * least one entry; PickFile checks both. Keys change the index, the view or the listing, and the
 * next draw works out rows and scrolling from them.
 */
#include "ui/pick_file.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <system_error>

#include "os/ascii_case.h"
#include "text/cp437.h"
#include "ui/file_listing.h"
#include "ui/list_bar.h"
#include "ui/prompts.h"

namespace ui {
namespace fs = std::filesystem;
namespace {

constexpr int kZoomedNameWidth = 40;
constexpr int kZoomedRowWidth = 67;  // name, size (10) and date (14)
// Includes one blank between columns, so a name gets 15 characters.
constexpr int kBriefColumnWidth = 16;
constexpr int kMaxBriefColumns = 4;
constexpr int kTypedNameLength = 60;

// Cuts as well as pads, so a long name cannot push what follows it to the right.
std::string Fitted(std::string text, int width) {
  text.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
  return text;
}

// Names are decoded only here, where they are drawn; entries keep their
// own bytes for opening.
std::string ShownName(const FileEntry& entry) {
  const std::string name = text::ShownFileName(entry.name);
  return entry.directory ? name + "/" : name;
}

// The name takes 40 columns and the details 1 + 10 + 2 + 14 = 27, together kZoomedRowWidth. A time
// of 0 leaves the date empty instead of showing the epoch. A size of more than ten digits widens
// the row, which Draw then cuts back.
std::string ZoomedRow(const FileEntry& entry) {
  char details[40];
  std::tm local{};
  localtime_r(&entry.modified, &local);
  char date[16];
  date[0] = 0;
  if (entry.modified != 0) std::strftime(date, sizeof date, "%m-%d-%y %H:%M", &local);
  if (entry.directory) {
    std::snprintf(details, sizeof details, " %10s  %s", "<DIR>", date);
  } else {
    std::snprintf(details, sizeof details, " %10ju  %s", entry.size, date);
  }
  return Fitted(ShownName(entry), kZoomedNameWidth) + details;
}

FileSortOrder NextOrder(FileSortOrder order) {
  switch (order) {
    case FileSortOrder::kName:
      return FileSortOrder::kExtension;
    case FileSortOrder::kExtension:
      return FileSortOrder::kNone;
    case FileSortOrder::kNone:
      break;
  }
  return FileSortOrder::kName;
}

class FileChooser {
 public:
  FileChooser(Interface& interface, os::FileSystem& files, SplitMask mask)
      : interface_(interface),
        files_(files),
        s_(interface.settings().file_chooser),
        directory_(std::move(mask.directory)),
        pattern_(std::move(mask.pattern)),
        order_(s_.sort_order),
        zoomed_(s_.zoomed) {}

  // Reads the directory; false when it cannot be read.
  bool Load() {
    // A listing without entries still counts as read; empty() tells that case apart.
    std::optional<std::vector<FileEntry>> listed =
        ListDirectory(files_, directory_, pattern_, Settings());
    if (!listed) return false;
    entries_ = std::move(*listed);
    bar_ = 0;
    top_row_ = 0;
    return true;
  }

  bool empty() const { return entries_.empty(); }

  // Runs the window; the chosen file's path, or nullopt when left.
  std::optional<fs::path> Run() {
    if (!OpenWindow()) return std::nullopt;
    std::optional<fs::path> chosen;
    for (bool done = false; !done;) {
      Draw();
      const Key key = interface_.GetKey();
      switch (key) {
        case kEsc:
          done = true;
          break;
        case kEnter:
          done = Enter(chosen);
          break;
        case kF2:
          zoomed_ = !zoomed_;
          Reopen();
          break;
        case kF3:
          Resort();
          break;
        case kF4:
          if (s_.typed_names) done = TypeName(chosen);
          break;
        default:
          Move(key);
      }
    }
    interface_.CloseWindow();
    return chosen;
  }

 private:
  // F3 changes order_ only, so the order in force is put into a copy of the settings; a directory
  // entered later is then listed in the order the user last picked.
  FileChooserSettings Settings() const {
    FileChooserSettings settings = s_;
    settings.sort_order = order_;
    return settings;
  }

  // At least 1, because the row arithmetic divides by it.
  int columns() const { return zoomed_ ? 1 : std::clamp(s_.brief_columns, 1, kMaxBriefColumns); }
  int count() const { return static_cast<int>(entries_.size()); }

  bool OpenWindow() {
    const int inner = zoomed_ ? kZoomedRowWidth : columns() * kBriefColumnWidth - 1;
    const int width = inner + 4;
    const int top = std::clamp(s_.top_row, 1, kRows - 2);
    // The rows between the two edges: top 3 and bottom row 24 give 24 - 3 - 1 = 20. At least one
    // row is kept even when the bottom row set lies above the top.
    const int max_rows = std::max(std::min(s_.zoomed_bottom_row, kRows) - top - 1, 1);
    // Rounded up, so a partly filled last row counts: 10 entries in 4 columns need 3 rows. The
    // brief window shrinks to this, while the zoomed one takes its full height.
    const int needed = (count() + columns() - 1) / columns();
    rows_ = zoomed_ ? max_rows : std::clamp(needed, 1, max_rows);
    x1_ = (kColumns - width) / 2 + 1;
    y1_ = top;
    x2_ = x1_ + width - 1;
    y2_ = y1_ + rows_ + 1;
    return interface_.OpenWindow(x1_, y1_, x2_, y2_, s_.box_fg, s_.box_bg, s_.box_style);
  }

  // Redraws the window in its new size; the window just closed leaves room
  // for the new one.
  void Reopen() {
    interface_.CloseWindow();
    OpenWindow();
  }

  void Draw() {
    Screen& screen = interface_.screen();
    screen.HideCursor();
    const int bar_row = bar_ / columns();
    // Scrolls just far enough to bring the bar into view. top_row_ counts rows, not entries, so
    // after F2 has changed the number of columns this also fits it to the new layout: bar 20 is
    // row 20 zoomed, but row 5 in four columns.
    if (bar_row < top_row_) top_row_ = bar_row;
    if (bar_row >= top_row_ + rows_) top_row_ = bar_row - rows_ + 1;
    const int inner = x2_ - x1_ - 3;
    std::string title = " " + text::ShownFileName((directory_ / pattern_).string()) + " ";
    // Keeps the end of a long path, where the pattern is. The blank and three dots take 4
    // characters, so the result is exactly as wide as the inside.
    if (static_cast<int>(title.size()) > inner) {
      title = " ..." + title.substr(title.size() - static_cast<std::size_t>(inner - 4));
    }
    screen.PutBetween(x1_, x2_, y1_, s_.title_fg, s_.title_bg, title);
    std::string hint = " F2 View  F3 Sort ";
    if (s_.typed_names) hint += " F4 Name ";
    screen.PutBetween(x1_, x2_, y2_, s_.title_fg, s_.title_bg, hint);
    screen.ClearArea(x1_ + 1, y1_ + 1, x2_ - 1, y2_ - 1, s_.list_fg, s_.list_bg);
    const int cell = zoomed_ ? kZoomedRowWidth : kBriefColumnWidth - 1;
    for (int row = 0; row < rows_; ++row) {
      for (int column = 0; column < columns(); ++column) {
        const int i = (top_row_ + row) * columns() + column;
        // Past the last entry; this ends the row, and the rows below it stop at their first
        // column, leaving the cleared background.
        if (i >= count()) break;
        const FileEntry& entry = entries_[static_cast<std::size_t>(i)];
        const std::string text = Fitted(zoomed_ ? ZoomedRow(entry) : ShownName(entry), cell);
        const bool under_bar = i == bar_;
        screen.PutText(x1_ + 2 + column * kBriefColumnWidth, y1_ + 1 + row,
                       under_bar ? s_.bar_fg : s_.list_fg, under_bar ? s_.bar_bg : s_.list_bg,
                       text);
      }
    }
  }

  // The shared bar movement is tried first, told the columns and the entries to a page. Left and
  // Right then step one entry, stopping at either end. Other printable keys search by first
  // character; without a match the bar stays put.
  void Move(Key key) {
    if (const std::optional<int> moved =
            MovedBar(key, bar_, count(), columns(), rows_ * columns())) {
      bar_ = *moved;
    } else if (key == kLeft || key == kRight) {
      if (!zoomed_) bar_ = std::clamp(bar_ + (key == kRight ? 1 : -1), 0, count() - 1);
    } else if (key > ' ' && key < 128) {
      const char typed = os::AsciiLower(static_cast<char>(key));
      bar_ = NextMatch(bar_, count(), [&](int i) {
               return os::AsciiLower(entries_[static_cast<std::size_t>(i)].name.front()) == typed;
             }).value_or(bar_);
    }
  }

  void Resort() {
    order_ = NextOrder(order_);
    // A copy, not a reference: sorting moves the entries about. The bar is then put back on the
    // entry with this name, wherever it has gone.
    const std::string current = entries_[static_cast<std::size_t>(bar_)].name;
    SortEntries(entries_, order_);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const FileEntry& e) { return e.name == current; });
    bar_ = static_cast<int>(found - entries_.begin());
  }

  // Enter on the bar: chooses a file, or lists the directory under the bar.
  // True when the chooser is done.
  bool Enter(std::optional<fs::path>& chosen) {
    const FileEntry& entry = entries_[static_cast<std::size_t>(bar_)];
    if (!entry.directory) {
      chosen = directory_ / entry.name;
      return true;
    }
    // The path is built before the call, which replaces entries_ and leaves `entry` dangling, so
    // `entry` must not be used after it. Normalising folds "..": from "data/old" it leads to
    // "data", not "data/old/..".
    ChangeDirectory((directory_ / entry.name).lexically_normal(), pattern_);
    return false;
  }

  // Lists another directory; one that cannot be read, or shows nothing,
  // is refused with a bell and the listing stays as it was.
  void ChangeDirectory(fs::path directory, std::string pattern) {
    // Listed into a local first, so a refusal leaves directory, pattern, entries and bar
    // untouched. Refusing an empty listing also keeps entries_[bar_] valid.
    std::optional<std::vector<FileEntry>> listed =
        ListDirectory(files_, directory, pattern, Settings());
    if (!listed || listed->empty()) {
      interface_.console().Bell();
      return;
    }
    directory_ = std::move(directory);
    pattern_ = std::move(pattern);
    entries_ = std::move(*listed);
    bar_ = 0;
    top_row_ = 0;
    Reopen();
  }

  // Esc or an empty name returns to the list. A name without a wildcard is joined to the directory
  // without being looked up in the listing; an absolute one replaces the directory, as path
  // joining does.
  bool TypeName(std::optional<fs::path>& chosen) {
    std::string typed;
    const Key key = ReadText(interface_, x1_ + 2, y2_, "Name: ", kTypedNameLength, 1, typed);
    if (key != kEnter || typed.empty()) return false;
    if (!HasWildcardIn(typed)) {
      chosen = directory_ / typed;
      return true;
    }
    SplitMask mask = SplitFileMask(typed);
    ChangeDirectory((directory_ / mask.directory).lexically_normal(), std::move(mask.pattern));
    return false;
  }

  Interface& interface_;
  os::FileSystem& files_;
  // Must stay declared before order_ and zoomed_, which are initialised from it: members are set
  // up in order of declaration.
  const FileChooserSettings& s_;
  fs::path directory_;
  std::string pattern_;
  FileSortOrder order_;
  bool zoomed_;
  // Not empty while the window is up, with bar_ always a valid index into it; Enter and Resort
  // index it unchecked.
  std::vector<FileEntry> entries_;
  int bar_ = 0;
  int top_row_ = 0;
  int rows_ = 1;
  int x1_ = 1, y1_ = 1, x2_ = 1, y2_ = 1;
};

}  // namespace

void PickFile(Interface& interface, os::FileSystem& files, std::string_view mask, std::string& name,
              int& code) {
  FileChooser chooser(interface, files, SplitFileMask(mask));
  if (!chooser.Load()) {
    code = kDirectoryUnreadable;
    return;
  }
  if (chooser.empty()) {
    code = kNoFileChosen;
    return;
  }
  const std::optional<fs::path> chosen = chooser.Run();
  if (!chosen) {
    code = kNoFileChosen;
    return;
  }
  std::error_code error;
  // Resolved against the current directory, so the name still holds if that changes later. If this
  // fails, the path is returned as chosen.
  const fs::path absolute = fs::absolute(*chosen, error);
  name = (error ? *chosen : absolute).lexically_normal().string();
  code = kFileChosen;
}

}  // namespace ui
