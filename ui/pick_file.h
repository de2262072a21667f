// The file chooser: a window listing the entries of one directory that
// match a mask, from which the user chooses a file.
//
// mask is a file-name pattern with DOS-style wildcards ("*" any run of
// characters, "?" any one character, "*.*" everything; letters compared
// without regard to case), optionally after a directory part ("data/*.DAT",
// "/home/me/*.PAD"); without one the current directory is listed. Names
// starting with "." are listed only when the pattern starts with ".".
//
// What is listed follows terminal.settings().file_chooser: archive files
// only → regular files only (otherwise every entry that is not a directory);
// list_directories → the sub-directories (whatever their names) and "..",
// shown with a trailing "/", listed before the files, and entered with
// Enter; sort order by name, by extension, or as the directory gives them;
// zoomed → one entry per row with its size and date, the window reaching
// down to zoomed_bottom_row; otherwise the brief view with brief_columns
// names to a row. The window's top edge is on top_row.
//
// Keys: the arrows move the bar (Left/Right only in the brief view),
// PgUp/PgDn a page, Home/End to the first/last entry, a letter or digit to
// the next entry starting with it; Enter chooses the file under the bar or
// enters the directory under it (one that cannot be read, or shows nothing,
// is refused with a bell); Esc leaves. F2 switches between the zoomed and
// the brief view, F3 steps the sort order (name, extension, none); the
// bottom edge names these keys. When typed_names is on, F4 asks for a name
// below the list: a name with a wildcard becomes the new pattern, any other
// is chosen as typed (relative to the listed directory).
#pragma once

#include <string>
#include <string_view>

#include "os/file_system.h"
#include "ui/interface.h"

namespace ui {

inline constexpr int kFileChosen = 0;
inline constexpr int kNoFileChosen = 2;
inline constexpr int kDirectoryUnreadable = 99;

// code kFileChosen: name is the absolute path of the chosen file.
// kNoFileChosen: the user left, or nothing matched (no window is shown).
// kDirectoryUnreadable: the directory could not be read.
// name is changed only on kFileChosen. The window is closed before return.
// The directories are listed through `files`.
void PickFile(Interface& interface, os::FileSystem& files, std::string_view mask, std::string& name,
              int& code);

}  // namespace ui
