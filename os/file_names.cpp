/*
 * Splits and rebuilds path texts, and answers a few questions about them. The name helpers share
 * SplitPath and WithoutExtension and work on the text alone; ExpandFileName also reads the current
 * directory, and DirectoryExists looks at the disk.
 */
#include "os/file_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "os/posix_file_system.h"

namespace os {
namespace {

struct PathParts {
  std::string directory;  // ends in "/" unless empty
  // A view into the path given to SplitPath, valid only as long as that text is.
  std::string_view name;  // the last component, without a directory
};

PathParts SplitPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  PathParts parts{std::string(path.substr(0, start)), path.substr(start)};
  // Without this step ".." would pass for a file name; "data/.." gives the directory "data/../"
  // and an empty name.
  if (parts.name == "." || parts.name == "..") {
    parts.directory = std::string(path) + "/";
    parts.name = {};
  }
  return parts;
}

std::string_view WithoutExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  // Only the last dot counts: "A.B.DAT" gives "A.B".
  if (dot == std::string_view::npos || dot == 0) return name;
  return name.substr(0, dot);
}

}  // namespace

std::string BaseName(std::string_view path) {
  return std::string(WithoutExtension(SplitPath(path).name));
}

std::string PathWithoutExtension(std::string_view path) {
  const PathParts parts = SplitPath(path);
  return parts.directory + std::string(WithoutExtension(parts.name));
}

std::string NameWithExtension(std::string_view path) { return std::string(SplitPath(path).name); }

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

std::string ExpandFileName(std::string_view path) {
  std::filesystem::path full(path);
  if (!full.is_absolute()) {
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error) return std::string(path);
    full = current / full;
  }
  // Works on the text, without following symbolic links: "/a/b/../c" becomes "/a/c" even when b is
  // a link.
  return full.lexically_normal().string();
}

bool DirectoryExists(std::string_view path) {
  if (path.empty()) return false;
  const std::string resolved = os::ResolvePathCase(std::string(path));
  struct stat info;
  // Entering a directory takes search permission, which X_OK tests; being able to list it is not
  // required.
  return stat(resolved.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         access(resolved.c_str(), X_OK) == 0;
}

}  // namespace os
