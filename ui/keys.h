// Key codes seen by every screen: the one-byte codes of the old PC keyboard
// (plain characters 0–127, extended keys 128 + scan code), and above them
// the letters typed beyond ASCII.
//
// A letter such as é is code page 437 byte 130, the same value as the mouse's
// "left" code and, for other letters, F-keys and Alt-letters (æ 145 is Alt-E,
// á 160 is Alt-D). So a typed letter never takes the one-byte value: it is
// kTypedLetterBase + its byte, and only where text is typed (fields, prompts,
// the note pad) does it become that byte. Menus and commands that look for
// a one-byte code never mistake it for one.
#pragma once

#include <cstdint>
#include <optional>

namespace ui {

using Key = std::uint16_t;

inline constexpr Key kCtrlA = 1;  // Ctrl+letter n is n (A = 1 … Z = 26)
inline constexpr Key kBackspace = 8;
inline constexpr Key kTab = 9;
inline constexpr Key kEnter = 13;
inline constexpr Key kEsc = 27;
inline constexpr Key kSpace = 32;
inline constexpr Key kCtrlBackspace = 127;

// Mouse movements and buttons (the pointer is parked at the screen centre).
inline constexpr Key kMouseUp = 128;
inline constexpr Key kMouseDown = 129;
inline constexpr Key kMouseLeft = 130;
inline constexpr Key kMouseRight = 131;
inline constexpr Key kMouseRightButton = 132;
inline constexpr Key kMouseLeftButton = 133;

inline constexpr Key kShiftTab = 143;
inline constexpr Key kF1 = 187;
inline constexpr Key kF2 = 188;
inline constexpr Key kF3 = 189;
inline constexpr Key kF4 = 190;
inline constexpr Key kF5 = 191;
inline constexpr Key kF6 = 192;
inline constexpr Key kF7 = 193;
inline constexpr Key kF8 = 194;
inline constexpr Key kF9 = 195;
inline constexpr Key kF10 = 196;
inline constexpr Key kHome = 199;
inline constexpr Key kUp = 200;
inline constexpr Key kPgUp = 201;
inline constexpr Key kLeft = 203;
inline constexpr Key kRight = 205;
inline constexpr Key kEnd = 207;
inline constexpr Key kDown = 208;
inline constexpr Key kPgDn = 209;
inline constexpr Key kIns = 210;
inline constexpr Key kDel = 211;
inline constexpr Key kCtrlLeft = 243;
inline constexpr Key kCtrlRight = 244;

// A letter typed beyond ASCII: kTypedLetterBase + its code page 437 byte.
inline constexpr Key kTypedLetterBase = 0x100;
// A character typed that code page 437 lacks (€, most of the world's
// letters): a key that no screen takes, so fields answer it as any key they
// refuse.
inline constexpr Key kRefusedKey = 0x200;

constexpr Key TypedLetter(std::uint8_t byte) { return static_cast<Key>(kTypedLetterBase + byte); }

// The code page 437 byte that `key` types into a text: 32–126 are themselves,
// a typed letter is its byte; nothing for every other key.
constexpr std::optional<std::uint8_t> TypedByte(Key key) {
  if (key >= 32 && key <= 126) return static_cast<std::uint8_t>(key);
  if (key >= kTypedLetterBase && key < kTypedLetterBase + 256) {
    return static_cast<std::uint8_t>(key - kTypedLetterBase);
  }
  return std::nullopt;
}

// The byte by which a set of characters and key codes (a field's allowed
// set) is asked about `key`: a typed letter's byte, a one-byte code itself;
// nothing for a refused character.
constexpr std::optional<std::uint8_t> SetMember(Key key) {
  if (key < kTypedLetterBase) return static_cast<std::uint8_t>(key);
  return TypedByte(key);
}

// Ctrl+letter for 'A'…'Z' (either case).
constexpr Key CtrlKey(char letter) { return static_cast<Key>((letter | 0x20) - 'a' + 1); }

// Alt+letter: 128 + the letter key's scan code; 0 for anything but a–z/A–Z.
constexpr Key AltKey(char letter) {
  constexpr std::uint8_t kScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const char lower = static_cast<char>(letter | 0x20);
  if (lower < 'a' || lower > 'z') return 0;
  return static_cast<Key>(128 + kScan[lower - 'a']);
}

// F1 … F10 by number.
constexpr Key FunctionKey(int n) { return static_cast<Key>(kF1 + n - 1); }

}  // namespace ui
