// The race and class lists offered as pick lists while a character is
// added: RACES.LST and CLASSES.LST, one name per line.
//
// Of each line only the first 20 characters count; blanks (not tabs) are
// then trimmed at both ends and a line left empty is skipped. Class names
// are then cut to 17 characters. Reading stops after 75 races or 255
// classes. A line that is valid UTF-8 and whose characters all exist in the
// PC character set is converted to it; any other line is taken byte for
// byte as PC text. A list is read no further than its first kListReadLimit
// bytes, so that a huge or endless file costs no more than a few
// milliseconds; a real list is a tiny fraction of that.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "os/file_system.h"

namespace ui {
class Interface;
}

namespace app {

struct NameList {
  std::vector<std::string> names;  // entry n of the list is names[n - 1]
  bool loaded = false;             // the file was read; only then is it offered
};

struct NameListRules {
  const char* file_name;
  int max_names;
  int name_length;  // a name is cut to this many characters after trimming
  // The error box, shown when the file cannot be read.
  int box_x;
  const char* error_text;
};

inline constexpr int kLineCharacters = 20;
inline constexpr std::int64_t kListReadLimit = std::int64_t{4} << 20;
extern const NameListRules kRaceRules;
extern const NameListRules kClassRules;

// Reads the list at `path` by `rules`; false when it cannot be opened or read.
bool ParseNameListFile(os::FileSystem& files, const std::string& path, const NameListRules& rules,
                       std::vector<std::string>& names);

// Reads the list when its file exists in the current directory (the name
// found without regard to case when it does not exist as written). A file that
// exists but cannot be read shows the rules' error box, waits for one key and
// leaves the list empty and not loaded; a missing file is skipped silently.
NameList ReadNameList(ui::Interface& interface, os::FileSystem& files, const NameListRules& rules);

}  // namespace app
