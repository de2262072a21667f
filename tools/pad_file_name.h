// File names of note pads.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// True for a non-empty name made only of letters, digits and the characters
// ! # $ % & ( ) - ^ _ { } @ `: a name that becomes a file name by adding
// ".PAD". Wildcards, dots, colons, slashes and blanks make it false.
bool IsPlainPadName(std::string_view name);

// `path` when something of that exact name exists; otherwise the existing
// entry of the same directory whose name matches it case-insensitively (so
// pads copied from old disks in lower case are found); otherwise `path`.
std::string ResolvePadPath(const std::string& path);

// The name and extension without the directory: "/data/NOTES.PAD" → "NOTES.PAD".
std::string FileNamePart(std::string_view path);

}  // namespace tools
