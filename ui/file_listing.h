// The directory listing behind the file chooser: DOS-style masks, the
// entries of one directory that a mask selects, and their sort orders.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/file_system.h"
#include "ui/settings.h"

namespace ui {

// True when name matches pattern: "*" stands for any run of characters, "?"
// for any one character, letters match in either case, and "*.*" matches
// every name (with or without a dot).
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// True when text holds "*" or "?".
bool HasWildcardIn(std::string_view text);

// A mask split into its directory ("." when it has none) and its name
// pattern ("*" when it ends in "/" or is empty).
struct SplitMask {
  std::filesystem::path directory;
  std::string pattern;
};
SplitMask SplitFileMask(std::string_view mask);

struct FileEntry {
  std::string name;
  bool directory = false;
  std::uintmax_t size = 0;
  std::time_t modified = 0;
};

// The entries of directory that the chooser settings list for pattern:
// files matching it (regular files only when archive_files_only, else
// every entry that is not a directory) and, when list_directories, every
// sub-directory and "..". Names starting with "." are left out unless the
// pattern starts with ".". Directories come first, each group in the sort
// order. nullopt when the directory cannot be read.
// A symbolic link is listed as what it leads to.
std::optional<std::vector<FileEntry>> ListDirectory(os::FileSystem& files,
                                                    const std::filesystem::path& directory,
                                                    std::string_view pattern,
                                                    const FileChooserSettings& settings);

// Sorts directories before files and each group by order: by name
// (ignoring case), by extension then name, or left as it is.
void SortEntries(std::vector<FileEntry>& entries, FileSortOrder order);

}  // namespace ui
