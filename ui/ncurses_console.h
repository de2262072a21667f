// The real terminal: the 80×25 screen shown through ncursesw at the top left
// of the terminal, keys read from it and decoded (key_decoder.h).
//
// - Full-screen mode on standard input/output: raw keys (Ctrl-C, Ctrl-Z,
//   Ctrl-S arrive as keys), no echo, the keypad and mouse reporting on, a
//   short ESC delay so that Alt+letter (ESC, letter) is told from Esc.
// - Glyphs through the code page 437 table in a UTF-8 locale, their ASCII
//   stand-ins in any other.
// - Colours: sixteen, or eight with bold for bright foregrounds, always the
//   program's own (never the terminal's default colours); none when the
//   terminal has none or NO_COLOR is set (not empty): HasColours() is then
//   false and cells are shown with reverse video and bold (cell_style.h).
// - Present sends only the cells and cursor changes since the last call; when
//   nothing changed it writes nothing at all.
// - A terminal smaller than 80×25 shows one line saying the size needed;
//   keys are ignored until it is large enough. A resize redraws everything
//   from the last screen presented.
// - Input that ends for good (end of file, an error, a hang-up) is told
//   from a read that timed out, so that the program can end instead of
//   waiting for keys that will never come (InputGone).
// - The terminal guard (terminal_guard.h) is armed while full-screen mode is
//   on, so the terminal is restored at exit and on fatal signals too.
#pragma once

#include <termios.h>

#include <cwchar>
#include <memory>
#include <optional>
#include <string>

#include "ui/cell_style.h"
#include "ui/console.h"
#include "ui/key_decoder.h"

struct screen;  // the curses terminal

namespace ui {

class NcursesConsole final : public Console {
 public:
  // Enters full-screen mode. Null, with a one-line reason in `error`, when the
  // terminal cannot be used (unknown terminal type and the like). Sets the
  // character-type locale from the environment (LC_CTYPE).
  static std::unique_ptr<NcursesConsole> Open(std::string& error);
  ~NcursesConsole() override;
  NcursesConsole(const NcursesConsole&) = delete;
  NcursesConsole& operator=(const NcursesConsole&) = delete;

  void Present(const Screen& screen) override;
  // Waits in the operating system (no spinning) at most timeout_ms for a key;
  // the rest of an escape sequence already begun may add a short wait.
  std::optional<Key> ReadKey(int timeout_ms) override;
  // The terminal's input at end of file, in error or hung up (its other
  // side closed, with or without a SIGHUP), found when a read comes back
  // empty.
  bool InputGone() const override { return input_gone_; }
  void DropTypeAhead() override;
  void Bell() override;
  bool HasColours() const override { return depth_ != ColourDepth::kMonochrome; }
  // How many colours the terminal shows (eight: bright colours become bold).
  ColourDepth colour_depth() const { return depth_; }

  // Leaves full-screen mode and restores the terminal. With `leave_behind`,
  // that screen's rows are then written to the normal screen (in its colours)
  // so that they stay readable after the program ends. Later calls, and the
  // destructor after it, do nothing.
  void Close(const Screen* leave_behind = nullptr);

 private:
  NcursesConsole(::screen* terminal, const termios& original);
  void Configure();
  void ChooseGlyphs();
  void FillBackground();
  short PairFor(const CellLook& look);
  void DrawCell(int x, int y, const Cell& cell);
  void PlaceCursor(const Cursor& cursor);
  void FollowTerminalSize();
  bool FitsScreen() const;
  void ShowSizeNeeded();
  void Resized();
  int ReadUnit(wint_t& unit);
  void Feed(int result, unsigned int unit);

  ::screen* terminal_;
  termios original_;
  bool open_ = true;
  bool input_gone_ = false;
  bool utf8_ = false;
  ColourDepth depth_ = ColourDepth::kMonochrome;
  wchar_t glyphs_[256] = {};
  short pairs_[256] = {};  // curses pair per fg * 16 + bg; 0 = none yet
  short next_pair_ = 1;
  bool too_small_ = false;
  Screen wanted_;  // the last screen presented
  Screen shown_;   // what the terminal shows
  bool shown_valid_ = false;
  Cursor shown_cursor_;
  bool cursor_valid_ = false;
  KeyDecoder decoder_;
};

}  // namespace ui
