// File-name helpers for database and other file names.
//
// Paths use "/" as separator; there are no drive letters. The directory part
// of a path is everything up to and including its last "/"; a last component
// "." or ".." names a directory too, so it belongs to the directory part
// (which then ends in an added "/"). The extension is the name's last "."
// and what follows it, unless that dot starts the name (".profile" has no
// extension).
#pragma once

#include <string>
#include <string_view>

namespace os {

// "data/CAMP.DAT" → "CAMP".
std::string BaseName(std::string_view path);

// The directory part unchanged, then BaseName: "data/CAMP.DAT" →
// "data/CAMP"; ".." → "../".
std::string PathWithoutExtension(std::string_view path);

// Base name and extension without the directory: "data/CAMP.DAT" →
// "CAMP.DAT".
std::string NameWithExtension(std::string_view path);

// True when the text holds "*" or "?".
bool HasWildcard(std::string_view text);

// The absolute path: the current directory put in front of a relative path,
// "." and ".." steps resolved (".." of the root is the root), letters kept as
// they are, wildcards kept; a path whose last step is a directory ("/", ".",
// "..") ends in "/". When the current directory
// cannot be found out the path is returned unchanged.
std::string ExpandFileName(std::string_view path);

// True when `path` (resolved case-insensitively where its exact name does not
// exist) is a directory that could be made the current one. The current
// directory is not changed.
bool DirectoryExists(std::string_view path);

}  // namespace os
