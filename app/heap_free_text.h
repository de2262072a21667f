// Text built in a fixed buffer, without taking memory from the heap: safe to
// use inside a signal handler and after the heap has run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace app {

template <std::size_t Capacity>
class HeapFreeText {
 public:
  // Appends as much of `text` as fits.
  HeapFreeText& Append(std::string_view text) {
    for (char c : text) {
      if (size_ == Capacity) break;
      text_[size_++] = c;
    }
    text_[size_] = '\0';
    return *this;
  }
  // Appends n in decimal, without leading zeros or blanks.
  HeapFreeText& AppendNumber(std::uint64_t n) {
    char digits[20];
    std::size_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
    while (count > 0 && size_ < Capacity) text_[size_++] = digits[--count];
    text_[size_] = '\0';
    return *this;
  }
  std::string_view view() const { return {text_, size_}; }
  // Always ended by a NUL character.
  const char* c_str() const { return text_; }
  void Clear() {
    size_ = 0;
    text_[0] = '\0';
  }

 private:
  char text_[Capacity + 1] = {};
  std::size_t size_ = 0;
};

}  // namespace app
