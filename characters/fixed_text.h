// A length-prefixed text of the character record: a length byte followed by
// room for N single-byte (code page 437) characters, N + 1 bytes in all.
//
// Only the first `length` characters mean anything. The bytes behind them are
// kept exactly as they were read or left by an earlier, longer text: writing
// a text changes the length byte and the characters it covers, nothing else.
// A length byte above N (a damaged record) reads as N characters.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace characters {

template <std::size_t N>
struct FixedText {
  static_assert(N >= 1 && N <= 255);
  static constexpr std::size_t kMaxLength = N;

  std::array<std::uint8_t, N + 1> bytes{};

  std::size_t Length() const { return std::min<std::size_t>(bytes[0], N); }

  std::string Value() const {
    return std::string(reinterpret_cast<const char*>(bytes.data() + 1), Length());
  }

  // Stores `text` cut to N characters.
  void Assign(std::string_view text) {
    const std::size_t length = std::min(text.size(), N);
    bytes[0] = static_cast<std::uint8_t>(length);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(text.data()), length, bytes.begin() + 1);
  }

  bool operator==(const FixedText&) const = default;
};

}  // namespace characters
