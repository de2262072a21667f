// File names of note pads.
#pragma once

#include <string_view>

namespace tools {

// True for a non-empty name made only of letters, digits and the characters
// ! # $ % & ( ) - ^ _ { } @ `: a name that becomes a file name by adding
// ".PAD". Wildcards, dots, colons, slashes and blanks make it false.
bool IsPlainPadName(std::string_view name);

}  // namespace tools
