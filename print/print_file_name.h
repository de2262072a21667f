// The name of a print file, NAME.PRN in the current directory.
#pragma once

#include <string>
#include <string_view>

namespace print {

inline constexpr int kPrintFileNameLength = 8;
inline constexpr char kPrintFileExtension[] = ".PRN";

// True for 1–8 characters, each a letter A–Z, a digit or one of
// ! # $ % & ( ) - ^ _ { } @ and the grave accent. Lower-case letters,
// blanks, dots and every other character are refused.
bool IsPrintFileName(std::string_view name);

// The name offered for a character's print file: the first word (text
// between blanks) of the first 8 characters of the upper-cased name.
// It may break the rules above; the referee then types another.
std::string OfferedFileName(std::string_view character_name);

}  // namespace print
