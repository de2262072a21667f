// Turns what the terminal sends into the program's one-byte key codes.
//
// Input comes in three kinds of units, as the curses keyboard reader hands
// them over: characters (including raw bytes of escape sequences that the
// terminal description did not know), curses key codes (KEY_*) for the
// sequences it did know, and mouse button states. The decoder holds no
// terminal and no clock; the console tells it when the wait for the rest of
// an escape sequence has run out (Expire).
//
// The rules:
// - Plain ASCII 32–126 is the key itself; Ctrl+letter arrives as 1–26 (Tab 9)
//   and stays so; CR, LF and the keypad's Enter are all Enter (13).
// - DEL (127), the usual Backspace of a terminal, is Backspace (8); ^H (8),
//   which terminals send for Ctrl-Backspace, is Ctrl-Backspace (127).
// - ESC then a letter is Alt+letter (128 + scan code, either case); ESC with
//   nothing after it within the wait is Esc (27); ESC O with nothing after it
//   is Alt+O.
// - Escape sequences of xterm, the Linux console and rxvt give F1–F10, Home,
//   End, PgUp, PgDn, Ins, Del, the arrows, Ctrl-Left (243), Ctrl-Right (244)
//   and Shift-Tab (143); Shift, Alt and Ctrl on other keys are ignored (Ctrl-Up
//   is Up). Sequences for anything else, and ESC before any other character,
//   are swallowed whole: none of their bytes becomes a key. ESC before a key
//   the terminal description knew (Alt+Up and the like) gives that key.
// - Mouse: left button 133, right button 132, wheel up 128, wheel down 129;
//   releases and movement give nothing.
// - A character beyond ASCII arrives as its UTF-8 bytes (the console reads
//   bytes, whatever the locale). One that code page 437 holds (é, Ö, ñ …)
//   is the typed letter of its byte (keys.h: never a one-byte code, so é
//   typed at a menu never acts as the mouse or a function key); one that it
//   lacks (€) is kRefusedKey. C1 control codes, bytes that are no valid
//   UTF-8 (overlong forms, surrogates, a Latin-1 byte alone) are dropped,
//   and a broken sequence never swallows the key that broke it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "ui/keys.h"

namespace ui {

class KeyDecoder {
 public:
  // How long the console waits for the rest of a sequence: after a lone ESC
  // (a short wait keeps Esc quick), and inside a sequence already begun.
  static constexpr int kLoneEscapeWaitMs = 30;
  static constexpr int kSequenceWaitMs = 150;

  // A unit from the terminal: a byte (0x80–0xFF are UTF-8 bytes, put
  // together here), or a character above U+00FF already decoded.
  void FeedChar(char32_t c);
  // A curses key code (KEY_UP, KEY_F(1) …). KEY_RESIZE and KEY_MOUSE are the
  // console's business and give nothing here; so do codes with no meaning
  // to the program.
  void FeedKeyCode(int code);
  // A key the terminal description names beyond the standard codes, by its
  // curses name: "kLFT5" (Ctrl-Left), "kRIT5", "kUP3", "kHOM2" … — a base
  // name and the xterm modifier number. Ctrl-Left and Ctrl-Right give their
  // codes; other modifiers are ignored; other names give nothing.
  void FeedKeyName(std::string_view name);
  // The button state (bstate) of a curses mouse event.
  void FeedMouse(std::uint32_t buttons);
  // The wait announced by WaitMs() ran out with nothing more: finishes the
  // pending ESC as Esc (or Alt+O) and drops a partial sequence.
  void Expire();
  // Forgets keys not yet taken and any partial sequence.
  void Reset();

  // The next decoded key, oldest first.
  std::optional<Key> Next();
  // 0 when no sequence is pending, else how long to wait for its next unit.
  int WaitMs() const;

 private:
  enum class State : std::uint8_t {
    kGround,
    kEscape,
    kCsi,
    kSs3,
    kLinuxFunction,
    kX10Mouse,
    kUtf8
  };

  void Ground(char32_t c);
  void Escape(char32_t c);
  void InSequence(char32_t c);
  void X10Mouse(char32_t c);
  void Utf8(char32_t c);
  // A whole character beyond ASCII as the key it types.
  void EmitCharacter(char32_t c);
  void FinishCsi(char final_byte);
  void FinishSs3(char final_byte);
  // Leaves a sequence that a unit broke off; that unit is then taken afresh.
  void AbortSequence(char32_t c);
  void Emit(Key key) { keys_.push_back(key); }
  void EmitIf(std::optional<Key> key);

  State state_ = State::kGround;
  std::string params_;  // parameter and intermediate bytes of the sequence
  bool params_overflow_ = false;
  int mouse_bytes_ = 0;
  char32_t utf8_code_ = 0;   // the bits of a UTF-8 character so far
  int utf8_left_ = 0;        // its continuation bytes still to come
  char32_t utf8_least_ = 0;  // the least value its length may encode
  char32_t mouse_button_ = 0;
  std::deque<Key> keys_;
};

}  // namespace ui
