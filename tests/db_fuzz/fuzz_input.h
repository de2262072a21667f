// The layout of one fuzz input: a control byte, then the file image.
//
//   byte 0, bits 0-4: the key length the image is opened with as an index
//                     (0-31; 31 is over the limit and must be refused)
//   byte 0, bit 7:    the index allows duplicate keys
//   bytes 1...:       the file image, opened once as a data file (with the
//                     record size its header names) and once as an index
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace db_fuzz {

struct FuzzInput {
  std::uint8_t key_len = 0;
  bool allow_duplicates = false;
  std::vector<std::uint8_t> image;
};

inline FuzzInput DecodeInput(std::span<const std::uint8_t> bytes) {
  FuzzInput input;
  if (bytes.empty()) return input;
  input.key_len = bytes[0] & 0x1F;
  input.allow_duplicates = (bytes[0] & 0x80) != 0;
  input.image.assign(bytes.begin() + 1, bytes.end());
  return input;
}

inline std::vector<std::uint8_t> EncodeInput(const FuzzInput& input) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(input.image.size() + 1);
  bytes.push_back(
      static_cast<std::uint8_t>((input.key_len & 0x1F) | (input.allow_duplicates ? 0x80 : 0)));
  bytes.insert(bytes.end(), input.image.begin(), input.image.end());
  return bytes;
}

}  // namespace db_fuzz
