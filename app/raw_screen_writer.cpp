/*
 * Turns cells of a Screen into escape sequences written to the terminal's descriptor, and waits
 * for a key with plain system calls. WriteScreenArea builds one row at a time in a fixed buffer,
 * from cursor position, attributes and glyphs, then flushes it. A negative output descriptor turns
 * the public functions into no-ops.
 */
#include "app/raw_screen_writer.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "app/heap_free_text.h"
#include "text/cp437.h"

namespace app {
namespace {

using Output = HeapFreeText<4096>;

constexpr int kDrainMs = 30;

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0 && errno == EINTR) continue;
    // On failure the remaining bytes are dropped and the caller is not told.
    if (done <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
}

void Flush(const RawTerminal& terminal, Output& out) {
  WriteAll(terminal.fd, out.view());
  out.Clear();
}

void AppendAttributes(const RawTerminal& terminal, Output& out, const ui::Cell& cell) {
  const ui::CellLook look = ui::LookOf(cell.fg, cell.bg, terminal.depth);
  // The leading 0 resets everything, so bold or reverse from the cell before does not carry over.
  out.Append("\x1b[0");
  if (look.bold) out.Append(";1");
  if (look.reverse) out.Append(";7");
  if (look.fg >= 0) {
    // Colours 0 to 7 use codes 30 to 37, and 8 to 15 the bright codes 90 to 97: 9 gives 82 + 9 =
    // 91.
    out.Append(";").AppendNumber(
        static_cast<std::uint64_t>(look.fg < 8 ? 30 + look.fg : 82 + look.fg));
  }
  if (look.bg >= 0) {
    out.Append(";").AppendNumber(
        static_cast<std::uint64_t>(look.bg < 8 ? 40 + look.bg : 92 + look.bg));
  }
  out.Append("m");
}

void AppendGlyph(const RawTerminal& terminal, Output& out, std::uint8_t ch) {
  if (!terminal.unicode) {
    const char c = text::Cp437ToAscii(ch);
    out.Append(std::string_view(&c, 1));
    return;
  }
  const char32_t c = text::Cp437ToUnicode(ch);
  char bytes[3];
  std::size_t n = 0;
  if (c < 0x80) {
    bytes[n++] = static_cast<char>(c);
  } else if (c < 0x800) {
    bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // Three bytes are enough for the PC character set: U+2588, the full block, becomes E2 96 88.
    bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
    bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
  }
  out.Append(std::string_view(bytes, n));
}

// Waits up to timeout_ms for input; false when none came or the terminal
// is gone.
bool InputReady(int fd, int timeout_ms) {
  pollfd request{fd, POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&request, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    // A hang-up without readable data counts as no input, so the caller does not go on to read.
    return ready > 0 && (request.revents & POLLIN) != 0;
  }
}

}  // namespace

void WriteScreenArea(const RawTerminal& terminal, const ui::Screen& screen, int x1, int y1, int x2,
                     int y2) {
  if (terminal.fd < 0) return;
  Output out;
  for (int y = y1; y <= y2; ++y) {
    if (y < 1 || y > ui::kRows) continue;
    out.Append("\x1b[").AppendNumber(static_cast<std::uint64_t>(y)).Append(";");
    out.AppendNumber(static_cast<std::uint64_t>(x1 < 1 ? 1 : x1)).Append("H");
    const ui::Cell* last = nullptr;
    for (int x = x1 < 1 ? 1 : x1; x <= x2 && x <= ui::kColumns; ++x) {
      const ui::Cell& cell = screen.At(x, y);
      // Attributes are sent only when a colour changes; last is null again at the start of each
      // row, so no row relies on the one before.
      if (last == nullptr || last->fg != cell.fg || last->bg != cell.bg) {
        AppendAttributes(terminal, out, cell);
      }
      AppendGlyph(terminal, out, cell.ch);
      last = &cell;
    }
    Flush(terminal, out);
  }
  out.Append("\x1b[0m");
  Flush(terminal, out);
}

void ClearRawTerminal(const RawTerminal& terminal) {
  if (terminal.fd >= 0) WriteAll(terminal.fd, "\x1b[0m\x1b[2J\x1b[H");
}

void SetRawCursorVisible(const RawTerminal& terminal, bool visible) {
  if (terminal.fd >= 0) WriteAll(terminal.fd, visible ? "\x1b[?25h" : "\x1b[?25l");
}

void WaitRawKey(const RawTerminal& terminal) {
  if (terminal.fd < 0 || terminal.in_fd < 0) return;
  termios saved{};
  const bool have_modes = ::tcgetattr(terminal.in_fd, &saved) == 0;
  if (have_modes) {
    termios raw = saved;
    // Without ICANON a key arrives before Enter is pressed, and without ISIG Ctrl-C is read as a
    // key instead of raising a signal.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(terminal.in_fd, TCSANOW, &raw);
  }
  char bytes[64];
  if (InputReady(terminal.in_fd, -1) && ::read(terminal.in_fd, bytes, 1) == 1) {
    // An arrow key may send ESC [ A: the first read takes ESC, and this loop takes the rest until
    // 30 ms pass without input.
    while (InputReady(terminal.in_fd, kDrainMs) &&
           ::read(terminal.in_fd, bytes, sizeof bytes) > 0) {
    }
  }
  if (have_modes) ::tcsetattr(terminal.in_fd, TCSANOW, &saved);
}

}  // namespace app
