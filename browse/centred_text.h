// Texts centred in a field of fixed width, as the browse and the listing
// write their messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace browse {

// The dotted filler (code page 437 character 176) around messages.
inline constexpr unsigned char kDottedFill = 176;

// `text` in the middle of `width` characters of `fill` (the odd one on the
// right); a text as wide or wider than `width` comes back whole.
std::string CentredIn(std::string_view text, std::size_t width, unsigned char fill = ' ');

}  // namespace browse
