#include "tools/pad_file_name.h"

#include <dirent.h>

#include <algorithm>

#include "ui/file_exists.h"

namespace tools {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

bool IsPlainPadName(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&()-^_{}@`";
  return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

std::string FileNamePart(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ResolvePadPath(const std::string& path) {
  if (path.empty() || ui::FileExists(path)) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = path.substr(directory.size());
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return path;
  // Of several matches the first in byte order wins, whatever order the
  // directory lists them in.
  std::string match;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (SameIgnoringCase(candidate, name) && (match.empty() || candidate < match)) {
      match = candidate;
    }
  }
  ::closedir(dir);
  return match.empty() ? path : directory + match;
}

}  // namespace tools
