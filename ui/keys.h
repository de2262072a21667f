// Key codes seen by every screen: one byte per key, as the keyboard of the
// old PC reported them. Plain characters are their code page 437 byte;
// extended keys are 128 + scan code.
#pragma once

#include <cstdint>

namespace ui {

using Key = std::uint8_t;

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
