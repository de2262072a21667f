// The texts of the form engine's definition errors. A definition error is a
// programming error: the engine shows its text and ends the program with
// kDefinitionErrorExit.
#pragma once

#include <cstdint>
#include <string>

namespace forms {

inline constexpr int kDefinitionErrorExit = 10;

// The text of error `number`; `first` and `second` are the numbers it
// names, in order (error 1: the count and 40; error 2: the bytes available
// and required; errors 4, 5, 6, 8 and 9: the field ID). Unknown numbers give
// "Aborting".
std::string DefinitionErrorText(int number, std::int64_t first = 0, std::int64_t second = 0);

}  // namespace forms
