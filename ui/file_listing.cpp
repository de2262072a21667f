/*
 * Builds the file chooser's list: a typed mask is split into directory and pattern, the directory
 * is read, its entries are filtered and the rest sorted. Matching and sorting both fold ASCII
 * case, so a name's case decides only ties.
 */
#include "ui/file_listing.h"

#include <algorithm>
#include <system_error>

#include "os/ascii_case.h"

namespace ui {
namespace fs = std::filesystem;
namespace {

std::string_view Extension(std::string_view name) {
  const auto dot = name.rfind('.');
  // "a.tar.gz" gives "gz". A name whose only dot comes first, such as ".profile", counts as having
  // no extension.
  return dot == std::string_view::npos || dot == 0 ? std::string_view{} : name.substr(dot + 1);
}

}  // namespace

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  // Taken literally, "*.*" would demand a dot and miss names such as "README".
  if (pattern == "*.*") pattern = "*";
  // Greedy matching with one backtrack point: the last "*" seen.
  std::size_t n = 0, p = 0;
  std::size_t star = std::string_view::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || os::AsciiLower(pattern[p]) == os::AsciiLower(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first stands for nothing; its place and the name position are kept so that it can
      // be widened later.
      star = p++;
      star_n = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes one more character and the rest of the pattern is tried
      // again. "abcb" against "*b" matches the first b, finds c left over, and widens until the
      // final b fits.
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool HasWildcardIn(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

SplitMask SplitFileMask(std::string_view mask) {
  const auto slash = mask.rfind('/');
  SplitMask split;
  if (slash == std::string_view::npos) {
    split.directory = ".";
    split.pattern = std::string(mask);
  } else {
    // For "/x" the part before the slash is empty, so the root has to be named outright.
    split.directory = slash == 0 ? fs::path("/") : fs::path(std::string(mask.substr(0, slash)));
    split.pattern = std::string(mask.substr(slash + 1));
  }
  if (split.pattern.empty()) split.pattern.assign(1, '*');
  return split;
}

std::optional<std::vector<FileEntry>> ListDirectory(os::FileSystem& files,
                                                    const fs::path& directory,
                                                    std::string_view pattern,
                                                    const FileChooserSettings& settings) {
  os::ListResult listed = files.List(directory.string());
  if (listed.code != 0) return std::nullopt;
  const bool show_hidden = !pattern.empty() && pattern.front() == '.';
  std::vector<FileEntry> entries;
  if (settings.list_directories) {
    std::error_code error;
    const fs::path absolute = fs::absolute(directory, error).lexically_normal();
    // The root has no relative part and so gets no ".." entry.
    if (!error && absolute.has_relative_path()) entries.push_back({"..", true, 0, 0});
  }
  for (os::FileInfo& info : listed.entries) {
    if (!show_hidden && info.name.front() == '.') continue;
    // The name is moved out of info here, so the tests below must read file.name.
    FileEntry file{std::move(info.name), info.kind == os::FileInfo::Kind::kDirectory, 0,
                   info.modified};
    if (file.directory) {
      if (!settings.list_directories) continue;
    } else {
      if (!MatchesWildcard(file.name, pattern)) continue;
      const bool regular = info.kind == os::FileInfo::Kind::kRegular;
      if (settings.archive_files_only && !regular) continue;
      file.size = info.size;
    }
    entries.push_back(std::move(file));
  }
  SortEntries(entries, settings.sort_order);
  return entries;
}

void SortEntries(std::vector<FileEntry>& entries, FileSortOrder order) {
  auto by_name = [](const FileEntry& a, const FileEntry& b) {
    const std::string la = os::AsciiLowerText(a.name), lb = os::AsciiLowerText(b.name);
    return la != lb ? la < lb : a.name < b.name;
  };
  // The sort has to be stable: under kNone entries of a group compare equal and keep the order
  // they were listed in, with ".." first.
  std::stable_sort(entries.begin(), entries.end(), [&](const FileEntry& a, const FileEntry& b) {
    if (a.directory != b.directory) return a.directory;
    switch (order) {
      case FileSortOrder::kName:
        return by_name(a, b);
      case FileSortOrder::kExtension: {
        const std::string ea = os::AsciiLowerText(Extension(a.name)),
                          eb = os::AsciiLowerText(Extension(b.name));
        return ea != eb ? ea < eb : by_name(a, b);
      }
      case FileSortOrder::kNone:
        break;
    }
    return false;
  });
}

}  // namespace ui
