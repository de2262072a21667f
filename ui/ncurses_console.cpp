#include "ui/ncurses_console.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "text/cp437.h"
#include "ui/normal_screen_text.h"
#include "ui/terminal_guard.h"

namespace ui {
namespace {

constexpr int kEscapeDelayMs = 25;
constexpr mmask_t kMouseEvents =
    BUTTON1_PRESSED | BUTTON3_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED;
// Mouse reporting off, for the modes curses may have turned on.
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

bool NoColourWanted() {
  const char* no_color = std::getenv("NO_COLOR");
  return no_color != nullptr && no_color[0] != '\0';
}

std::string TerminfoString(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string text;
  // Drop delay padding ("$<5>"): it is meaningless on today's terminals.
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

// What endwin() would send to leave full-screen mode, for the guard.
std::string LeaveBytes(bool mouse) {
  std::string bytes = mouse ? kMouseOff : "";
  for (const char* cap : {"sgr0", "cnorm", "rmkx", "rmcup"}) bytes += TerminfoString(cap);
  return bytes;
}

// The longest wording that fits the terminal's width.
std::string SizeNeededLine(int columns, int rows) {
  const std::string now = std::to_string(columns) + "x" + std::to_string(rows);
  for (std::string line :
       {"Sagekeep needs a terminal of at least 80x25; this one is " + now + ".",
        "Terminal too small: 80x25 needed, now " + now, "80x25 needed, now " + now}) {
    if (static_cast<int>(line.size()) <= columns) return line;
  }
  return "80x25 needed";
}

// After a read of `fd` that brought nothing: true when its input has ended
// for good. A terminal whose other side has gone polls as hung up or in
// error; one at end of file polls as readable with nothing to read. A key
// that came just after the read had given up is waiting to be read, so it
// does not count.
bool InputEnded(int fd) {
  pollfd state{fd, POLLIN, 0};
  if (::poll(&state, 1, 0) < 0) return errno != EINTR && errno != EAGAIN;
  if ((state.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  if ((state.revents & POLLIN) == 0) return false;
  int waiting = 0;
  return ::ioctl(fd, FIONREAD, &waiting) != 0 || waiting == 0;
}

}  // namespace

std::unique_ptr<NcursesConsole> NcursesConsole::Open(std::string& error) {
  termios original{};
  if (tcgetattr(STDIN_FILENO, &original) != 0) {
    error = "sagekeep: standard input is not a terminal";
    return nullptr;
  }
  std::setlocale(LC_CTYPE, "");
  ::screen* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char* type = std::getenv("TERM");
    error = std::string("sagekeep: the terminal type \"") + (type ? type : "") +
            "\" is not known on this system";
    return nullptr;
  }
  std::unique_ptr<NcursesConsole> console(new NcursesConsole(terminal, original));
  console->Configure();
  return console;
}

NcursesConsole::NcursesConsole(::screen* terminal, const termios& original)
    : terminal_(terminal), original_(original) {}

NcursesConsole::~NcursesConsole() { Close(); }

void NcursesConsole::Configure() {
  raw();
  nonl();
  noecho();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  meta(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  const bool mouse = mousemask(kMouseEvents, nullptr) != 0;
  mouseinterval(0);
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  if (!NoColourWanted() && has_colors() && start_color() == OK) {
    if (COLORS >= 16) {
      depth_ = ColourDepth::kSixteen;
    } else if (COLORS >= 8) {
      depth_ = ColourDepth::kEight;
    }
  }
  ChooseGlyphs();
  ArmTerminalRestore(STDOUT_FILENO, original_, LeaveBytes(mouse));
  Resized();
}

void NcursesConsole::ChooseGlyphs() {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    const auto glyph = static_cast<wchar_t>(text::Cp437ToUnicode(byte));
    // A glyph the locale would not show in exactly one column would shift
    // the rest of the row: its ASCII stand-in is used instead.
    glyphs_[b] =
        utf8_ && wcwidth(glyph) == 1 ? glyph : static_cast<wchar_t>(text::Cp437ToAscii(byte));
  }
}

short NcursesConsole::PairFor(const CellLook& look) {
  if (depth_ == ColourDepth::kMonochrome) return 0;
  const int index = look.fg * 16 + look.bg;
  if (pairs_[index] == 0) {
    if (next_pair_ >= COLOR_PAIRS) return pairs_[TerminalColour(kLightGrey) * 16];
    init_pair(next_pair_, static_cast<short>(look.fg), static_cast<short>(look.bg));
    pairs_[index] = next_pair_++;
  }
  return pairs_[index];
}

void NcursesConsole::FillBackground() {
  const CellLook look = LookOf(kLightGrey, kBlack, depth_);
  const wchar_t blank[2] = {L' ', L'\0'};
  cchar_t background;
  setcchar(&background, blank, A_NORMAL, PairFor(look), nullptr);
  wbkgrnd(stdscr, &background);
  werase(stdscr);
  clearok(stdscr, TRUE);
}

void NcursesConsole::DrawCell(int x, int y, const Cell& cell) {
  const CellLook look = LookOf(cell.fg, cell.bg, depth_);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.reverse) attributes |= A_REVERSE;
  const wchar_t glyph[2] = {glyphs_[cell.ch], L'\0'};
  cchar_t shown;
  setcchar(&shown, glyph, attributes, PairFor(look), nullptr);
  // Adding at the terminal's last cell would scroll; inserting does not.
  if (y - 1 == LINES - 1 && x - 1 == COLS - 1) {
    mvwins_wch(stdscr, y - 1, x - 1, &shown);
  } else {
    mvwadd_wch(stdscr, y - 1, x - 1, &shown);
  }
}

void NcursesConsole::PlaceCursor(const Cursor& cursor) {
  if (!cursor_valid_ || cursor.visible != shown_cursor_.visible ||
      cursor.shape != shown_cursor_.shape) {
    curs_set(!cursor.visible ? 0 : cursor.shape == CursorShape::kBlock ? 2 : 1);
  }
  wmove(stdscr, std::clamp(cursor.y, 1, kRows) - 1, std::clamp(cursor.x, 1, kColumns) - 1);
  shown_cursor_ = cursor;
  cursor_valid_ = true;
}

void NcursesConsole::Present(const Screen& screen) {
  wanted_ = screen;
  if (!open_) return;
  FollowTerminalSize();
  if (too_small_) return;
  bool changed = false;
  for (int y = 1; y <= kRows; ++y) {
    for (int x = 1; x <= kColumns; ++x) {
      const Cell& cell = screen.At(x, y);
      if (shown_valid_ && shown_.At(x, y) == cell) continue;
      DrawCell(x, y, cell);
      shown_.Set(x, y, cell);
      changed = true;
    }
  }
  shown_valid_ = true;
  if (!changed && cursor_valid_ && screen.cursor() == shown_cursor_) return;
  PlaceCursor(screen.cursor());
  wrefresh(stdscr);
}

// Curses learns of a resize only when it next reads a key. A screen that
// is drawn for a while without reading keys (an animation, a long rebuild)
// would be drawn for the old size and garble the terminal, so every
// presentation asks the terminal for its size first.
void NcursesConsole::FollowTerminalSize() {
  winsize size{};
  if (ioctl(fileno(stdout), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return;
  }
  if (size.ws_row == LINES && size.ws_col == COLS) return;
  resize_term(size.ws_row, size.ws_col);
  Resized();
}

bool NcursesConsole::FitsScreen() const { return LINES >= kRows && COLS >= kColumns; }

void NcursesConsole::ShowSizeNeeded() {
  werase(stdscr);
  mvwaddnstr(stdscr, 0, 0, SizeNeededLine(COLS, LINES).c_str(), COLS);
  curs_set(0);
  cursor_valid_ = false;
  wrefresh(stdscr);
}

void NcursesConsole::Resized() {
  FillBackground();
  shown_valid_ = false;
  too_small_ = !FitsScreen();
  if (too_small_) {
    ShowSizeNeeded();
  } else {
    cursor_valid_ = false;
    Present(wanted_);
  }
}

void NcursesConsole::Feed(int result, unsigned int unit) {
  if (result != KEY_CODE_YES) {
    decoder_.FeedChar(static_cast<char32_t>(unit));
  } else if (unit == KEY_RESIZE) {
    Resized();
  } else if (unit == KEY_MOUSE) {
    // One KEY_MOUSE may stand for several queued events (a quick click's
    // press and release arrive together): take them all. The queue gives
    // the newest first.
    std::vector<std::uint32_t> events;
    MEVENT event;
    while (getmouse(&event) == OK) events.push_back(static_cast<std::uint32_t>(event.bstate));
    for (auto it = events.rbegin(); it != events.rend(); ++it) decoder_.FeedMouse(*it);
  } else if (unit > KEY_MAX) {
    // Keys from the terminal description's extended names (Ctrl-Left …).
    if (const char* name = keyname(static_cast<int>(unit))) decoder_.FeedKeyName(name);
  } else {
    decoder_.FeedKeyCode(static_cast<int>(unit));
  }
}

// Keys are read byte by byte, whatever the locale: only ASCII is ever taken
// (every byte of a UTF-8 character is above 127 and dropped), and the
// wide-character read would take a byte above 127 that is not valid UTF-8
// (a terminal whose Alt key sets the eighth bit, a Latin-1 terminal, or
// any byte at all in the C locale) for the start of a character and
// swallow the keys typed after it.
int NcursesConsole::ReadUnit(wint_t& unit) {
  const int c = wgetch(stdscr);
  if (c == ERR) return ERR;
  unit = static_cast<wint_t>(c);
  return c >= KEY_MIN ? KEY_CODE_YES : OK;
}

std::optional<Key> NcursesConsole::ReadKey(int timeout_ms) {
  if (!open_) return std::nullopt;
  if (input_gone_) return std::nullopt;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    while (const std::optional<Key> key = decoder_.Next()) {
      if (!too_small_) return key;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const int pending_wait = decoder_.WaitMs();
    // With no time left, a zero timeout still takes what has already come.
    if (pending_wait == 0 && left.count() <= 0 && timeout_ms > 0) return std::nullopt;
    wtimeout(stdscr,
             pending_wait > 0 ? pending_wait : static_cast<int>(std::max<long>(left.count(), 0)));
    wint_t unit = 0;
    const int result = ReadUnit(unit);
    if (result == ERR) {
      if (InputEnded(STDIN_FILENO)) {
        input_gone_ = true;
        return std::nullopt;
      }
      if (pending_wait > 0) {
        decoder_.Expire();
        continue;
      }
      if (Clock::now() >= deadline) return std::nullopt;
      continue;  // interrupted by a signal: wait for the rest of the time
    }
    Feed(result, static_cast<unsigned int>(unit));
  }
}

void NcursesConsole::DropTypeAhead() {
  flushinp();
  decoder_.Reset();
}

void NcursesConsole::Bell() {
  if (open_) beep();
}

void NcursesConsole::Close(const Screen* leave_behind) {
  if (!open_) return;
  open_ = false;
  endwin();
  delscreen(terminal_);
  terminal_ = nullptr;
  DisarmTerminalRestore();
  tcsetattr(STDIN_FILENO, TCSADRAIN, &original_);
  if (leave_behind != nullptr) {
    const std::string text = NormalScreenText(*leave_behind, utf8_, depth_);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

}  // namespace ui
