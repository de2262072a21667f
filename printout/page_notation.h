// How the printed character sheet fits values into columns. Texts are code
// page 437 bytes; every function works on bytes, never on UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace printout {

// The text followed by blanks up to `width`; a longer text keeps its first
// `width` characters.
std::string LeftAligned(std::string_view text, int width);

// The text in the middle of `width` columns: the blanks before it are half
// of those left over (rounded down), the rest follow it. A longer text keeps
// its middle `width` characters, losing the odd one at its end.
std::string Centred(std::string_view text, int width);

// The name with its letters a–z upper-cased and a blank after every
// character: "Bob the" gives "B O B   T H E ".
std::string SpacedName(std::string_view name);

}  // namespace printout
