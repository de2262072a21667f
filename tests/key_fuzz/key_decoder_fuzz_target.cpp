// The fuzz target of the key decoder: any bytes are read as a script of
// terminal input units (characters, curses key codes and names, mouse
// states, expired waits) and fed to a decoder. Broken promises abort:
//  - the decoder always comes to rest: once its waits have run out nothing
//    is pending, and it never gives more keys than units fed (plus one for a
//    lone ESC O);
//  - text never becomes an extended code: the printable and non-ASCII
//    characters of the script, fed alone, give exactly their ASCII ones, in
//    order, and nothing for the rest.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "ui/key_decoder.h"

namespace key_fuzz {
namespace {

void Require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "key decoder fuzz: broken promise: %s\n", promise);
  std::abort();
}

enum class UnitKind : std::uint8_t { kAsciiChar, kWideChar, kKeyCode, kKeyName, kMouse, kExpire };
constexpr int kUnitKinds = 6;

struct Unit {
  UnitKind kind;
  std::uint32_t value = 0;
  std::string name;
};

constexpr const char* kKeyNames[] = {"kLFT5", "kRIT5", "kUP3", "kHOM2", "kDN7", "kEND",
                                     "kLFT",  "kxyz",  "",     "kRIT9", "kPRV5"};

// Reads the script: each unit is a kind byte and up to four value bytes.
class Script {
 public:
  explicit Script(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::vector<Unit> Units() {
    std::vector<Unit> units;
    while (at_ < bytes_.size()) {
      const auto kind = static_cast<UnitKind>(bytes_[at_++] % kUnitKinds);
      Unit unit{kind, 0, {}};
      switch (kind) {
        case UnitKind::kAsciiChar:
          unit.value = Take(1) & 0x7F;
          break;
        case UnitKind::kWideChar:  // every code point past ASCII, C1 controls included
          unit.value = 0x80 + (Take(3) % 0x10FF80);
          break;
        case UnitKind::kKeyCode:
          unit.value = Take(2) % 01000;
          break;
        case UnitKind::kKeyName:
          unit.name = kKeyNames[Take(1) % std::size(kKeyNames)];
          break;
        case UnitKind::kMouse:
          unit.value = Take(4);
          break;
        case UnitKind::kExpire:
          break;
      }
      units.push_back(unit);
    }
    return units;
  }

 private:
  std::uint32_t Take(int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count && at_ < bytes_.size(); ++i) value = value << 8 | bytes_[at_++];
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

void Feed(ui::KeyDecoder& decoder, const Unit& unit) {
  switch (unit.kind) {
    case UnitKind::kAsciiChar:
    case UnitKind::kWideChar:
      decoder.FeedChar(static_cast<char32_t>(unit.value));
      break;
    case UnitKind::kKeyCode:
      decoder.FeedKeyCode(static_cast<int>(unit.value));
      break;
    case UnitKind::kKeyName:
      decoder.FeedKeyName(unit.name);
      break;
    case UnitKind::kMouse:
      decoder.FeedMouse(unit.value);
      break;
    case UnitKind::kExpire:
      decoder.Expire();
      break;
  }
}

std::vector<ui::Key> Drain(ui::KeyDecoder& decoder) {
  std::vector<ui::Key> keys;
  while (const auto key = decoder.Next()) keys.push_back(*key);
  return keys;
}

void CheckComesToRest(const std::vector<Unit>& units) {
  ui::KeyDecoder decoder;
  std::size_t keys = 0;
  for (const Unit& unit : units) {
    Feed(decoder, unit);
    Require(decoder.WaitMs() >= 0, "a wait is never negative");
    keys += Drain(decoder).size();
  }
  decoder.Expire();
  decoder.Expire();
  keys += Drain(decoder).size();
  Require(decoder.WaitMs() == 0, "nothing is pending once the waits have run out");
  Require(keys <= units.size() + 1, "no more keys than units fed");
}

void CheckTextStaysText(const std::vector<Unit>& units) {
  ui::KeyDecoder decoder;
  std::vector<ui::Key> expected;
  for (const Unit& unit : units) {
    const bool printable_ascii =
        unit.kind == UnitKind::kAsciiChar && unit.value >= 32 && unit.value < 127;
    if (!printable_ascii && unit.kind != UnitKind::kWideChar) continue;
    if (printable_ascii) expected.push_back(static_cast<ui::Key>(unit.value));
    decoder.FeedChar(static_cast<char32_t>(unit.value));
  }
  decoder.Expire();
  std::vector<ui::Key> one_byte_codes;
  for (const ui::Key key : Drain(decoder)) {
    if (key < ui::kTypedLetterBase) {
      one_byte_codes.push_back(key);
    } else {
      Require(key == ui::kRefusedKey || ui::TypedByte(key).value_or(0) >= 0x80,
              "text beyond ASCII gives typed letters or refused keys only");
    }
  }
  Require(one_byte_codes == expected,
          "text gives exactly its ASCII characters among the one-byte codes");
}

}  // namespace
}  // namespace key_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<key_fuzz::Unit> units = key_fuzz::Script({data, size}).Units();
  key_fuzz::CheckComesToRest(units);
  key_fuzz::CheckTextStaysText(units);
  return 0;
}
