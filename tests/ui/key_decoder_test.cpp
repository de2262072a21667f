/*
 * Feeds the key decoder what a terminal or curses can deliver, as characters, key codes, key names
 * and mouse masks, and compares the keys that Next hands out. Most character tests are tables run
 * through Decode, which feeds one burst and then ends the wait. That wait matters because ESC is
 * both a key and the start of longer sequences: until more input or Expire settles it, the decoder
 * holds it back.
 */
#include "ui/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Must stand before the include, because the header reads it to decide whether to declare its
// wide-character functions.
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

namespace ui {
namespace {

// Feeds the characters as one burst, then lets the wait run out.
std::vector<Key> Decode(std::u32string_view input) {
  KeyDecoder decoder;
  for (char32_t c : input) decoder.FeedChar(c);
  // A wait above 0 means that an ESC or an unfinished sequence is still held. Without Expire a
  // lone ESC would never come out as a key.
  if (decoder.WaitMs() > 0) decoder.Expire();
  std::vector<Key> keys;
  while (const std::optional<Key> key = decoder.Next()) keys.push_back(*key);
  return keys;
}

struct Case {
  // Printed when the case fails, as the control characters of the input would be unreadable.
  const char* what;
  std::u32string input;
  std::vector<Key> keys;
};

void ExpectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Decode(c.input), c.keys) << c.what;
}

TEST(KeyDecoder, PlainAndControlCharacters) {
  // The NUL is built with a count, since a string made from a literal would end before it.
  ExpectCases({
      {"printable ASCII", U"aZ9 ~", {'a', 'Z', '9', ' ', '~'}},
      {"DEL from the terminal is Backspace", U"\x7f", {kBackspace}},
      {"^H from the terminal is Ctrl-Backspace", U"\b", {kCtrlBackspace}},
      {"CR is Enter", U"\r", {kEnter}},
      {"LF is Enter", U"\n", {kEnter}},
      {"Tab", U"\t", {kTab}},
      {"Ctrl+letters come as they are", U"\x01\x03\x13\x1a", {1, 3, 19, 26}},
      {"NUL is dropped", std::u32string(1, U'\0') + U"x", {'x'}},
  });
}

TEST(KeyDecoder, EscapeAloneAndAltLetters) {
  // The literal "\x1b" is split from "1x" because a hex escape takes as many hex digits as follow
  // and would swallow the 1. ESC [ has no key of its own, so it vanishes after the wait, while ESC
  // O falls back to Alt+O.
  ExpectCases({
      {"ESC alone after the wait", U"\x1b", {kEsc}},
      {"two ESCs", U"\x1b\x1b", {kEsc, kEsc}},
      {"ESC O alone is Alt+O", U"\x1bO", {AltKey('o')}},
      {"ESC [ alone is swallowed", U"\x1b[", {}},
      {"ESC before a digit is swallowed",
       U"\x1b"
       U"1x",
       {'x'}},
      {"ESC before a non-ASCII letter is swallowed", U"\x1b\u00e9x", {'x'}},
  });
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const char upper = static_cast<char>(letter - 'a' + 'A');
    // ESC O also opens sequences such as ESC O P for F1 and is Alt+O only once the wait has run
    // out; the table above has that case.
    if (upper != 'O') {
      EXPECT_EQ(Decode(std::u32string{U'\x1b', static_cast<char32_t>(upper)}),
                std::vector<Key>{AltKey(letter)})
          << "Alt+" << upper;
    }
    EXPECT_EQ(Decode(std::u32string{U'\x1b', static_cast<char32_t>(letter)}),
              std::vector<Key>{AltKey(letter)})
        << "Alt+" << letter;
  }
  // The codes do not follow the alphabet: q lies below a, and m is 20 above a, not 12. They cannot
  // be worked out from the letter's place.
  EXPECT_EQ(AltKey('a'), 158);
  EXPECT_EQ(AltKey('q'), 144);
  EXPECT_EQ(AltKey('m'), 178);
}

TEST(KeyDecoder, XtermSequences) {
  // The number after the semicolon is 1 plus Shift 1, Alt 2 and Ctrl 4, so 5 is Ctrl, 6 Ctrl with
  // Shift, and 2 and 3 have no Ctrl. Ctrl matters only for Left and Right here: 1;5A stays a plain
  // Up.
  ExpectCases({
      {"arrows", U"\x1b[A\x1b[B\x1b[C\x1b[D", {kUp, kDown, kRight, kLeft}},
      {"application-mode arrows", U"\x1bOA\x1bOB\x1bOC\x1bOD", {kUp, kDown, kRight, kLeft}},
      {"Ctrl-Left, Ctrl-Right", U"\x1b[1;5D\x1b[1;5C", {kCtrlLeft, kCtrlRight}},
      {"Ctrl+Shift arrows count as Ctrl", U"\x1b[1;6D", {kCtrlLeft}},
      {"Shift and Alt arrows are plain", U"\x1b[1;2C\x1b[1;3D", {kRight, kLeft}},
      {"Ctrl-Up is Up", U"\x1b[1;5A", {kUp}},
      {"old-style modifier", U"\x1b[5D\x1bO5C", {kCtrlLeft, kCtrlRight}},
      {"Home, End", U"\x1b[H\x1b[F\x1bOH\x1bOF", {kHome, kEnd, kHome, kEnd}},
      {"F1-F4", U"\x1bOP\x1bOQ\x1bOR\x1bOS", {kF1, kF2, kF3, kF4}},
      {"modified F1", U"\x1b[1;2P", {kF1}},
      {"F5-F10",
       U"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {kF5, kF6, kF7, kF8, kF9, kF10}},
      {"Ins Del PgUp PgDn", U"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {kIns, kDel, kPgUp, kPgDn}},
      {"Shift-Tab", U"\x1b[Z", {kShiftTab}},
      {"keypad Enter and digits", U"\x1bOM\x1bOp\x1bOy\x1bOk", {kEnter, '0', '9', '+'}},
  });
}

TEST(KeyDecoder, LinuxConsoleAndRxvtSequences) {
  // The Linux console's second [ must not be taken for the end of the sequence, or the letter
  // after it would be typed. Modified rxvt keys end in ^, $ or @ where the plain ones end in ~.
  ExpectCases({
      {"linux F1-F5", U"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {kF1, kF2, kF3, kF4, kF5}},
      {"linux Home End", U"\x1b[1~\x1b[4~", {kHome, kEnd}},
      {"vt220 F1-F4", U"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {kF1, kF2, kF3, kF4}},
      {"rxvt Home End", U"\x1b[7~\x1b[8~", {kHome, kEnd}},
      {"rxvt Ctrl-Left, Ctrl-Right", U"\x1bOd\x1bOc", {kCtrlLeft, kCtrlRight}},
      {"rxvt Shift arrows", U"\x1b[a\x1b[d", {kUp, kLeft}},
      {"rxvt modified keys", U"\x1b[5^\x1b[3$\x1b[2@", {kPgUp, kDel, kIns}},
  });
}

TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
  // The letters around a sequence show where the swallowing stops: if too little is taken, parts
  // of the sequence come out as typed characters, and if too much, the letter after it is missing.
  ExpectCases({
      {"F11, F12", U"\x1b[23~\x1b[24~x", {'x'}},
      {"focus in/out", U"\x1b[I\x1b[Ox", {'x'}},
      {"bracketed paste markers", U"\x1b[200~ab\x1b[201~", {'a', 'b'}},
      {"private reply",
       U"\x1b[?1;2c"
       U"y",
       {'y'}},
      {"keypad centre", U"\x1b[E\x1b[Gz", {'z'}},
      {"unknown linux function", U"\x1b[[Zq", {'q'}},
      {"unknown SS3", U"\x1bOzq", {'q'}},
      {"over-long parameters", U"\x1b[" + std::u32string(100, U'1') + U"~k", {'k'}},
      {"ESC inside a sequence starts a new one", U"\x1b[1\x1b[A", {kUp}},
      {"unfinished sequence at the end", U"\x1b[1;5", {}},
  });
}

// UTF-8 as the terminal sends it, one byte a unit.
std::u32string Bytes(std::string_view utf8) {
  std::u32string units;
  // Goes through unsigned char because char may be signed: byte C3 would otherwise widen to
  // FFFFFFC3.
  for (const char c : utf8) units += static_cast<char32_t>(static_cast<unsigned char>(c));
  return units;
}

TEST(KeyDecoder, LettersBeyondAsciiAreTypedLettersApartFromTheOneByteCodes) {
  // A letter beyond ASCII gets its code page 437 number wrapped by TypedLetter, which keeps it
  // apart from a special key with the same number. A valid character without a place in the code
  // page gives kRefusedKey, while malformed UTF-8 gives nothing. E0 80 AF is '/' (2F) stretched to
  // three bytes, and ED A0 80 is the surrogate D800. A byte that breaks a sequence is decoded
  // afresh, so the x after C3 survives.
  ExpectCases({
      {"e acute is byte 130, not the mouse's 130", Bytes("\u00e9"), {TypedLetter(130)}},
      {"ae is byte 145, not Alt-E", Bytes("\u00e6"), {TypedLetter(145)}},
      {"a acute is byte 160, not Alt-D", Bytes("\u00e1"), {TypedLetter(160)}},
      {"box drawing double corner", Bytes("\u2554"), {TypedLetter(201)}},
      {"a decoded character above U+00FF", U"\u2554", {TypedLetter(201)}},
      {"the euro sign is not in the code page", Bytes("\u20ac"), {kRefusedKey}},
      {"nor a letter from beyond the BMP", Bytes("\U0001F600"), {kRefusedKey}},
      {"C1 CSI is dropped", Bytes("\u009b") + U"A", {'A'}},
      {"mixed with ASCII", Bytes("Zo\u00eb!"), {'Z', 'o', TypedLetter(137), '!'}},
      {"a broken sequence keeps the key that broke it", Bytes("\xC3x\xE2\x82y"), {'x', 'y'}},
      {"a stray continuation byte", Bytes("\xA9z"), {'z'}},
      {"an overlong form", Bytes("\xE0\x80\xAF."), {'.'}},
      {"a surrogate", Bytes("\xED\xA0\x80."), {'.'}},
      {"a Latin-1 byte alone", Bytes("\xE9") + U"a", {'a'}},
      {"one that breaks an escape sequence stands",
       U"\x1b[" + Bytes("\u00e9") + U"x",
       {TypedLetter(130), 'x'}},
  });
}

TEST(KeyDecoder, TypedBytesAreWhatTextReceives) {
  EXPECT_EQ(TypedByte('a'), 'a');
  EXPECT_EQ(TypedByte(TypedLetter(130)), 130);
  // None of these may end up in a text, even though their codes are plain numbers too.
  for (const Key key : {kMouseLeft, AltKey('E'), kF9, kEnter, kRefusedKey, kBackspace}) {
    EXPECT_EQ(TypedByte(key), std::nullopt) << key;
  }
  // Unlike TypedByte, SetMember also lets a special key through with its own code; only the
  // refused key has none.
  EXPECT_EQ(SetMember(kF10), kF10);
  EXPECT_EQ(SetMember(TypedLetter(130)), 130);
  EXPECT_EQ(SetMember(kRefusedKey), std::nullopt);
}

TEST(KeyDecoder, PastedBurstDecodesLikeTypedKeys) {
  // Mixes plain letters, control characters, an arrow, an Alt letter and a two-byte letter. It
  // ends in a plain '!', so nothing is left waiting and the loop below needs no Expire.
  const std::u32string burst = U"Hello\tW\x7f\r\x1b[B\x1bx" + Bytes("\u00e9") + U"!";
  EXPECT_EQ(Decode(burst), (std::vector<Key>{'H', 'e', 'l', 'l', 'o', kTab, 'W', kBackspace, kEnter,
                                             kDown, AltKey('x'), TypedLetter(130), '!'}));
  KeyDecoder one_by_one;
  std::vector<Key> keys;
  for (char32_t c : burst) {
    one_by_one.FeedChar(c);
    while (const std::optional<Key> key = one_by_one.Next()) keys.push_back(*key);
  }
  // Taking keys out after each character gives the same result as taking them after the burst, so
  // the keys do not depend on how the input arrives in pieces.
  EXPECT_EQ(keys, Decode(burst));
}

TEST(KeyDecoder, WaitsLongerInsideASequenceThanAfterALoneEscape) {
  KeyDecoder decoder;
  // 0 means that nothing is held back, so the caller need not time the next character.
  EXPECT_EQ(decoder.WaitMs(), 0);
  decoder.FeedChar(U'\x1b');
  EXPECT_EQ(decoder.WaitMs(), KeyDecoder::kLoneEscapeWaitMs);
  EXPECT_FALSE(decoder.Next()) << "ESC is not Esc before the wait has run out";
  decoder.FeedChar(U'[');
  // After ESC [ more characters are sure to belong to a sequence, so the decoder can allow them a
  // longer gap than a lone Esc.
  EXPECT_EQ(decoder.WaitMs(), KeyDecoder::kSequenceWaitMs);
  decoder.FeedChar(U'A');
  EXPECT_EQ(decoder.WaitMs(), 0);
  EXPECT_EQ(decoder.Next(), kUp);
}

TEST(KeyDecoder, CursesKeyCodes) {
  // Some codes share a key: the keypad's upper left A1 is Home and its lower right C3 is PgDn,
  // while Find and Select count as Home and End.
  const std::vector<std::pair<int, Key>> codes = {
      {KEY_F(1), kF1},     {KEY_F(5), kF5},       {KEY_F(10), kF10},   {KEY_HOME, kHome},
      {KEY_END, kEnd},     {KEY_PPAGE, kPgUp},    {KEY_NPAGE, kPgDn},  {KEY_IC, kIns},
      {KEY_DC, kDel},      {KEY_UP, kUp},         {KEY_DOWN, kDown},   {KEY_LEFT, kLeft},
      {KEY_RIGHT, kRight}, {KEY_BTAB, kShiftTab}, {KEY_ENTER, kEnter}, {KEY_BACKSPACE, kBackspace},
      {KEY_A1, kHome},     {KEY_C3, kPgDn},       {KEY_FIND, kHome},   {KEY_SELECT, kEnd},
  };
  for (const auto& [code, key] : codes) {
    KeyDecoder decoder;
    decoder.FeedKeyCode(code);
    EXPECT_EQ(decoder.Next(), key) << keyname(code);
    EXPECT_FALSE(decoder.Next());
  }
  // Codes without a key here, one of them beyond the curses range, must yield nothing at all, not
  // even a refused key.
  for (int code : {KEY_F(11), KEY_F(13), KEY_RESIZE, KEY_MOUSE, KEY_B2, KEY_MAX + 5}) {
    KeyDecoder decoder;
    decoder.FeedKeyCode(code);
    EXPECT_FALSE(decoder.Next()) << code;
  }
}

TEST(KeyDecoder, ExtendedKeyNamesOfTheTerminalDescription) {
  // The digit at the end is the xterm modifier number: 5, 6 and 7 contain Ctrl and turn Left and
  // Right into their Ctrl keys, 2 and 3 do not. A name without a digit, with a 9 or with an
  // unknown key part gives no key, which Next reports as nullopt.
  const std::vector<std::pair<const char*, std::optional<Key>>> names = {
      {"kLFT5", kCtrlLeft},    {"kRIT5", kCtrlRight},  {"kLFT6", kCtrlLeft},
      {"kLFT7", kCtrlLeft},    {"kLFT3", kLeft},       {"kRIT2", kRight},
      {"kUP5", kUp},           {"kDN3", kDown},        {"kHOM5", kHome},
      {"kEND2", kEnd},         {"kNXT3", kPgDn},       {"kPRV5", kPgUp},
      {"kIC2", kIns},          {"kDC5", kDel},         {"kLFT", std::nullopt},
      {"kLFT9", std::nullopt}, {"kxIN", std::nullopt}, {"kFOO5", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, key] : names) {
    KeyDecoder decoder;
    decoder.FeedKeyName(name);
    EXPECT_EQ(decoder.Next(), key) << name;
  }
}

TEST(KeyDecoder, KeyCodeAfterEscapeIsTheKeyAlone) {
  KeyDecoder decoder;
  decoder.FeedChar(U'\x1b');
  // Curses has already recognised a whole key, so the ESC held before it is dropped. It comes out
  // neither as Esc nor as Alt, and the wait goes back to 0.
  decoder.FeedKeyCode(KEY_UP);
  EXPECT_EQ(decoder.Next(), kUp);
  EXPECT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.WaitMs(), 0);
}

TEST(KeyDecoder, MouseButtonsAndWheel) {
  // Curses can report a quick press and release as one click, so pressed and clicked both give the
  // key. A release gives none, or one press would count twice.
  const std::vector<std::pair<std::uint32_t, std::optional<Key>>> events = {
      {BUTTON1_PRESSED, kMouseLeftButton},   {BUTTON1_CLICKED, kMouseLeftButton},
      {BUTTON3_PRESSED, kMouseRightButton},  {BUTTON4_PRESSED, kMouseUp},
      {BUTTON5_PRESSED, kMouseDown},         {BUTTON1_RELEASED, std::nullopt},
      {REPORT_MOUSE_POSITION, std::nullopt}, {BUTTON2_PRESSED, std::nullopt},
  };
  for (const auto& [buttons, key] : events) {
    KeyDecoder decoder;
    decoder.FeedMouse(buttons);
    EXPECT_EQ(decoder.Next(), key) << buttons;
  }
  // SGR reports carry button, column and row as numbers and end in M for a press, m for a release;
  // 32 marks movement and 64 and 65 the wheel. X10 sends three raw characters after ESC [ M, each
  // 32 too high: a blank is button 0, # is 3, a release, and a is 65, wheel down. Those three must
  // not come out as typed keys.
  ExpectCases({
      {"SGR left press and release", U"\x1b[<0;10;5M\x1b[<0;10;5m", {kMouseLeftButton}},
      {"SGR right, wheel",
       U"\x1b[<2;1;1M\x1b[<64;1;1M\x1b[<65;1;1M",
       {kMouseRightButton, kMouseUp, kMouseDown}},
      {"SGR movement", U"\x1b[<32;3;3M", {}},
      {"X10 left press, release", U"\x1b[M !!\x1b[M#!!", {kMouseLeftButton}},
      {"X10 wheel down", U"\x1b[Ma!!", {kMouseDown}},
  });
}

TEST(KeyDecoder, ResetForgetsPendingKeysAndSequences) {
  KeyDecoder decoder;
  decoder.FeedChar(U'a');
  decoder.FeedChar(U'\x1b');
  // At this point 'a' is ready to be taken and ESC is held; both have to go.
  decoder.Reset();
  EXPECT_FALSE(decoder.Next());
  EXPECT_EQ(decoder.WaitMs(), 0);
  decoder.FeedChar(U'A');
  // If the ESC had survived the reset, this would come out as Alt+A.
  EXPECT_EQ(decoder.Next(), 'A');
}

}  // namespace
}  // namespace ui
