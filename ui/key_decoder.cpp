/*
 * Turns terminal input, fed as characters, curses key codes, capability names or mouse masks, into
 * the program's keys, which Next hands out in order. FeedChar drives a state machine: ESC or a
 * UTF-8 lead byte leaves the ground state, and the last byte of the sequence or character returns
 * to it. The other feeds drop any partial sequence first. A lone ESC looks just like the start of
 * a sequence, so time must decide: WaitMs gives the limit for the current state, and Expire
 * settles what is still pending.
 */
#include "ui/key_decoder.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "os/ascii_case.h"
#include "text/cp437.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace ui {
namespace {

constexpr char32_t kEscChar = 27;
constexpr std::size_t kMaxParams = 32;

struct KeyCodeMapping {
  int code;
  Key key;
};

// Shifted, keypad and Find/Select variants fold onto the plain key. Function keys are absent
// because FeedKeyCode works them out by subtraction.
constexpr std::array<KeyCodeMapping, 27> kKeyCodes = {{
    {KEY_UP, kUp},         {KEY_DOWN, kDown},
    {KEY_LEFT, kLeft},     {KEY_RIGHT, kRight},
    {KEY_SLEFT, kLeft},    {KEY_SRIGHT, kRight},
    {KEY_HOME, kHome},     {KEY_END, kEnd},
    {KEY_SHOME, kHome},    {KEY_SEND, kEnd},
    {KEY_FIND, kHome},     {KEY_SELECT, kEnd},
    {KEY_A1, kHome},       {KEY_A3, kPgUp},
    {KEY_C1, kEnd},        {KEY_C3, kPgDn},
    {KEY_PPAGE, kPgUp},    {KEY_NPAGE, kPgDn},
    {KEY_IC, kIns},        {KEY_DC, kDel},
    {KEY_BTAB, kShiftTab}, {KEY_BACKSPACE, kBackspace},
    {KEY_ENTER, kEnter},   {KEY_SDC, kDel},
    {KEY_SIC, kIns},       {KEY_NEXT, kPgDn},
    {KEY_PREVIOUS, kPgUp},
}};

// The numbers of a parameter string such as "1;5"; empty fields are 0.
std::vector<int> Numbers(const std::string& params) {
  // One number is there from the start, so the result is never empty and callers may read element
  // 0.
  std::vector<int> numbers(1, 0);
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(0);
    } else if (os::IsAsciiDigit(c) && numbers.back() < 10000) {
      // Once a number reaches 10000 further digits are ignored, which caps it at 99999 and keeps
      // the int from overflowing.
      numbers.back() = numbers.back() * 10 + (c - '0');
    }
  }
  return numbers;
}

// xterm's modifier parameter is 1 + (1 Shift, 2 Alt, 4 Ctrl); older forms
// give it as the only parameter ("\e[5D", "\eO5D").
bool CtrlHeld(const std::vector<int>& numbers) {
  const int modifier = numbers.size() >= 2 ? numbers[1] : numbers[0];
  // In "\e[1;5D" the modifier is 5, and 5 - 1 = 4 is the Ctrl bit; 2 leaves 1, Shift alone.
  return modifier > 1 && ((modifier - 1) & 4) != 0;
}

std::optional<Key> ArrowKey(char final_byte, bool ctrl) {
  switch (final_byte) {
    case 'A':
      return kUp;
    case 'B':
      return kDown;
    case 'C':
      return ctrl ? kCtrlRight : kRight;
    case 'D':
      return ctrl ? kCtrlLeft : kLeft;
    default:
      return std::nullopt;
  }
}

// Home, End, the F1–F4 finals shared by CSI and SS3 sequences.
std::optional<Key> CommonFinalKey(char final_byte) {
  switch (final_byte) {
    case 'H':
      return kHome;
    case 'F':
      return kEnd;
    case 'P':
      return kF1;
    case 'Q':
      return kF2;
    case 'R':
      return kF3;
    case 'S':
      return kF4;
    default:
      return std::nullopt;
  }
}

// "\e[n~" (and rxvt's "\e[n^", "\e[n$", "\e[n@" with modifiers).
std::optional<Key> NumberedKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return kHome;
    case 2:
      return kIns;
    case 3:
      return kDel;
    case 4:
    case 8:
      return kEnd;
    case 5:
      return kPgUp;
    case 6:
      return kPgDn;
    default:
      break;
  }
  if (n >= 11 && n <= 15) return FunctionKey(n - 10);
  // The numbering skips 16: 15 is F5 and 17 is F6, hence the two offsets.
  if (n >= 17 && n <= 21) return FunctionKey(n - 11);
  return std::nullopt;
}

// xterm mouse button numbers (SGR and X10 forms, X10 less its offset of 32).
std::optional<Key> MouseButtonKey(int button) {
  if ((button & 32) != 0) return std::nullopt;  // movement
  // A Ctrl click, 16, strips to 0 and counts as a plain left click. An X10 release, 3, matches no
  // case and gives no key.
  const int plain = button & ~(4 | 8 | 16);     // less Shift, Alt, Ctrl
  switch (plain) {
    case 0:
      return kMouseLeftButton;
    case 2:
      return kMouseRightButton;
    case 64:
      return kMouseUp;
    case 65:
      return kMouseDown;
    default:
      return std::nullopt;
  }
}

// The keypad in application mode: "\eOj" … "\eOy", "\eOX", "\eOM".
std::optional<Key> KeypadKey(char final_byte) {
  constexpr char kKeypad[] = "*+,-./0123456789";
  // The table runs parallel to 'j' to 'y', 16 characters each: 'p' is six past 'j' and gives '0'.
  if (final_byte >= 'j' && final_byte <= 'y') return static_cast<Key>(kKeypad[final_byte - 'j']);
  if (final_byte == 'X') return static_cast<Key>('=');
  if (final_byte == 'M') return kEnter;
  return std::nullopt;
}

bool IsFinalByte(char32_t c) { return c >= 0x40 && c <= 0x7E; }
bool IsParamOrIntermediateByte(char32_t c) { return c >= 0x20 && c <= 0x3F; }
// rxvt ends Shift+key sequences with '$' ("\e[3$"), a byte that is
// otherwise an intermediate; keyboards send no sequence that uses it so.
bool IsRxvtShiftFinal(char32_t c) { return c == '$'; }

}  // namespace

void KeyDecoder::FeedChar(char32_t c) {
  switch (state_) {
    case State::kGround:
      Ground(c);
      break;
    case State::kEscape:
      Escape(c);
      break;
    case State::kCsi:
    case State::kSs3:
    case State::kLinuxFunction:
      InSequence(c);
      break;
    case State::kX10Mouse:
      X10Mouse(c);
      break;
    case State::kUtf8:
      Utf8(c);
      break;
  }
}

void KeyDecoder::FeedKeyCode(int code) {
  state_ = State::kGround;  // a key the terminal description knew ends any partial sequence
  if (code >= KEY_F(1) && code <= KEY_F(10)) {
    Emit(FunctionKey(code - KEY_F0));
    return;
  }
  for (const KeyCodeMapping& mapping : kKeyCodes) {
    if (mapping.code == code) {
      Emit(mapping.key);
      return;
    }
  }
}

void KeyDecoder::FeedKeyName(std::string_view name) {
  state_ = State::kGround;
  struct BaseName {
    std::string_view name;
    Key key;
  };
  constexpr BaseName kBases[] = {{"kUP", kUp},    {"kDN", kDown}, {"kLFT", kLeft}, {"kRIT", kRight},
                                 {"kHOM", kHome}, {"kEND", kEnd}, {"kNXT", kPgDn}, {"kPRV", kPgUp},
                                 {"kIC", kIns},   {"kDC", kDel}};
  if (name.size() < 2) return;
  const char digit = name.back();
  if (digit < '2' || digit > '8') return;
  const std::string_view base = name.substr(0, name.size() - 1);
  // The last digit is the modifier parameter in xterm's coding: "kLFT5" gives 4, the Ctrl bit.
  // "kLFT3" gives 2, Alt, which is ignored, so it is a plain Left.
  const bool ctrl = ((digit - '1') & 4) != 0;
  for (const BaseName& candidate : kBases) {
    if (candidate.name != base) continue;
    if (ctrl && candidate.key == kLeft) {
      Emit(kCtrlLeft);
    } else if (ctrl && candidate.key == kRight) {
      Emit(kCtrlRight);
    } else {
      Emit(candidate.key);
    }
    return;
  }
}

void KeyDecoder::FeedMouse(std::uint32_t buttons) {
  state_ = State::kGround;
  if ((buttons & (BUTTON1_PRESSED | BUTTON1_CLICKED)) != 0) {
    Emit(kMouseLeftButton);
  } else if ((buttons & (BUTTON3_PRESSED | BUTTON3_CLICKED)) != 0) {
    Emit(kMouseRightButton);
  } else if ((buttons & BUTTON4_PRESSED) != 0) {
    Emit(kMouseUp);
  } else if ((buttons & BUTTON5_PRESSED) != 0) {
    Emit(kMouseDown);
  }
}

// Ends a wait that brought no further input. A pending ESC was the Esc key itself, and a bare
// "\eO" was Alt+O, which is also how SS3 sequences begin. Other partial input is dropped without a
// key.
void KeyDecoder::Expire() {
  if (state_ == State::kEscape) Emit(kEsc);
  if (state_ == State::kSs3 && params_.empty()) Emit(AltKey('O'));
  state_ = State::kGround;
}

void KeyDecoder::Reset() {
  state_ = State::kGround;
  keys_.clear();
}

std::optional<Key> KeyDecoder::Next() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

int KeyDecoder::WaitMs() const {
  switch (state_) {
    case State::kGround:
      return 0;
    case State::kEscape:
      return kLoneEscapeWaitMs;
    default:
      return kSequenceWaitMs;
  }
}

void KeyDecoder::Ground(char32_t c) {
  if (c == kEscChar) {
    state_ = State::kEscape;
  } else if (c == 127) {
    Emit(kBackspace);
  } else if (c == 8) {
    Emit(kCtrlBackspace);
  } else if (c == '\n') {
    Emit(kEnter);
  } else if (c != 0 && c < 0x80) {
    Emit(static_cast<Key>(c));
  } else if (c >= 0xC2 && c <= 0xF4) {
    state_ = State::kUtf8;
    // The mask keeps the lead byte's payload, and Utf8 appends six bits for each further byte. For
    // E2 82 AC, 0xE2 leaves 2 with two bytes to come; 0x82 makes it 0x82, and 0xAC makes it
    // 0x20AC.
    utf8_code_ = c & (c >= 0xF0 ? 0x07U : c >= 0xE0 ? 0x0FU : 0x1FU);
    utf8_left_ = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    // The smallest code that needs this length, so that overlong forms are dropped: E0 80 AF
    // decodes to 0x2F, below 0x800.
    utf8_least_ = c >= 0xF0 ? 0x10000 : c >= 0xE0 ? 0x800 : 0x80;
  } else if (c > 0xFF) {
    EmitCharacter(c);
  }
  // NUL, a stray continuation byte and the bytes that never start UTF-8 are
  // dropped.
}

void KeyDecoder::Utf8(char32_t c) {
  if (c < 0x80 || c > 0xBF) {
    // The byte that broke the character off is handled afresh, so a key typed after a cut-off
    // character is not lost.
    AbortSequence(c);
    return;
  }
  utf8_code_ = (utf8_code_ << 6) | (c & 0x3F);
  if (--utf8_left_ > 0) return;
  state_ = State::kGround;
  const bool surrogate = utf8_code_ >= 0xD800 && utf8_code_ <= 0xDFFF;
  if (utf8_code_ >= utf8_least_ && utf8_code_ <= 0x10FFFF && !surrogate) {
    EmitCharacter(utf8_code_);
  }
}

void KeyDecoder::EmitCharacter(char32_t c) {
  // C1 control codes are no characters anyone types.
  if (c >= 0x80 && c < 0xA0) return;
  const std::optional<std::uint8_t> byte = text::UnicodeToCp437(c);
  // A character without a code page 437 byte still yields a key, kRefusedKey, instead of
  // vanishing.
  Emit(byte ? TypedLetter(*byte) : kRefusedKey);
}

void KeyDecoder::Escape(char32_t c) {
  // CSI and SS3 sequences are entered only from here, so clearing now keeps parameters of an
  // earlier, abandoned sequence out of the new one.
  params_.clear();
  params_overflow_ = false;
  if (c == '[') {
    state_ = State::kCsi;
  } else if (c == 'O') {
    state_ = State::kSs3;
  } else if (c == kEscChar) {
    Emit(kEsc);  // the first ESC stood alone; the second starts afresh
  } else {
    state_ = State::kGround;
    if (os::IsAsciiLetter(c)) Emit(AltKey(static_cast<char>(c)));
  }
}

void KeyDecoder::InSequence(char32_t c) {
  if (state_ == State::kLinuxFunction) {
    // The Linux console sends F1–F5 as "\e[[A" to "\e[[E", so exactly one byte is awaited here;
    // 'C' is 2 past 'A' and gives F3.
    state_ = State::kGround;
    if (c >= 'A' && c <= 'E') {
      Emit(FunctionKey(static_cast<int>(c - 'A') + 1));
    } else if (!IsFinalByte(c) && !IsParamOrIntermediateByte(c)) {
      AbortSequence(c);
    }
    return;
  }
  // This test has to come first, because '[' also lies in the range of final bytes and would end
  // the sequence.
  if (state_ == State::kCsi && c == '[' && params_.empty()) {
    state_ = State::kLinuxFunction;
  } else if (IsParamOrIntermediateByte(c) && !IsRxvtShiftFinal(c)) {
    if (params_.size() < kMaxParams) {
      params_ += static_cast<char>(c);
    } else {
      // An overlong sequence is still read to its final byte and then dropped whole; leaving it
      // early would turn its tail into typed keys.
      params_overflow_ = true;
    }
  } else if (IsFinalByte(c) || IsRxvtShiftFinal(c)) {
    const State finished = state_;
    // Must precede FinishCsi, which may move on to the X10 mouse state; set afterwards, it would
    // undo that.
    state_ = State::kGround;
    if (params_overflow_) return;
    if (finished == State::kCsi) {
      FinishCsi(static_cast<char>(c));
    } else {
      FinishSs3(static_cast<char>(c));
    }
  } else {
    // A control character cuts the sequence short and is handled from the ground state, so an ESC
    // here starts a new sequence.
    AbortSequence(c);
  }
}

void KeyDecoder::X10Mouse(char32_t c) {
  if (c < 32 || c > 255) {  // not a mouse report after all
    AbortSequence(c);
    return;
  }
  // The first of the three bytes holds the button plus 32: 96 gives 64, the wheel turned up. The
  // two position bytes are only counted, which keeps them from being read as keys.
  if (mouse_bytes_ == 3) mouse_button_ = c - 32;
  if (--mouse_bytes_ == 0) {
    state_ = State::kGround;
    EmitIf(MouseButtonKey(static_cast<int>(mouse_button_)));
  }
}

void KeyDecoder::FinishCsi(char final_byte) {
  const char prefix = params_.empty() ? '\0' : params_[0];
  if (prefix == '<') {
    // "\e[<0;10;5M" is a press of button 0, the left one; the position after it is ignored.
    if (final_byte == 'M') EmitIf(MouseButtonKey(Numbers(params_.substr(1))[0]));
    return;  // 'm' is a release
  }
  if (prefix >= '<' && prefix <= '?') return;  // other private replies
  if (final_byte == 'M' && params_.empty()) {
    // A bare "\e[M" only announces a mouse report, whose three raw bytes are still to come.
    state_ = State::kX10Mouse;
    mouse_bytes_ = 3;
    return;
  }
  const std::vector<int> numbers = Numbers(params_);
  switch (final_byte) {
    case '~':
    case '^':
    case '$':
    case '@':
      // Only the first number counts, so "\e[3;5~", Ctrl+Del, is a plain Del.
      EmitIf(NumberedKey(numbers[0]));
      return;
    case 'Z':
      Emit(kShiftTab);
      return;
    case 'a':
      Emit(kUp);
      return;  // rxvt: Shift plus an arrow
    case 'b':
      Emit(kDown);
      return;
    case 'c':
      Emit(kRight);
      return;
    case 'd':
      Emit(kLeft);
      return;
    default:
      break;
  }
  // Arrows are tried first, as they alone depend on Ctrl; a final byte unknown to both tables
  // gives no key.
  if (const std::optional<Key> arrow = ArrowKey(final_byte, CtrlHeld(numbers))) {
    Emit(*arrow);
    return;
  }
  EmitIf(CommonFinalKey(final_byte));
}

void KeyDecoder::FinishSs3(char final_byte) {
  switch (final_byte) {
    case 'a':
      Emit(kUp);
      return;  // rxvt: Ctrl plus an arrow
    case 'b':
      Emit(kDown);
      return;
    case 'c':
      Emit(kCtrlRight);
      return;
    case 'd':
      Emit(kCtrlLeft);
      return;
    default:
      break;
  }
  if (const std::optional<Key> arrow = ArrowKey(final_byte, CtrlHeld(Numbers(params_)))) {
    Emit(*arrow);
    return;
  }
  if (const std::optional<Key> key = CommonFinalKey(final_byte)) {
    Emit(*key);
    return;
  }
  // Tried last, for keypad finals share no letter with the cases above.
  EmitIf(KeypadKey(final_byte));
}

void KeyDecoder::AbortSequence(char32_t c) {
  state_ = State::kGround;
  Ground(c);
}

void KeyDecoder::EmitIf(std::optional<Key> key) {
  if (key) Emit(*key);
}

}  // namespace ui
