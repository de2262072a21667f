// The real console in a pseudo-terminal: a child process runs it and reports
// each key it reads through a pipe; the test plays the terminal.
#include "ui/ncurses_console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ui {
namespace {

constexpr int kWaitMs = 5000;  // upper bound only: every wait ends on I/O
// Both sides use this key: Finish sends it as a byte, and RunConsole reports it before it leaves
// its loop, so the parent can tell when no more keys will come.
constexpr Key kQuit = 17;      // Ctrl-Q

// Child side: show a screen, report the colour answer, then every key.
[[noreturn]] void RunConsole(int report_fd) {
  // Taken before Open changes the terminal, to be compared with the settings after Close.
  termios before{};
  tcgetattr(STDIN_FILENO, &before);
  std::string error;
  std::unique_ptr<NcursesConsole> console = NcursesConsole::Open(error);
  // The exit status tells the parent what went wrong: 2 for a console that did not open, 3 for a
  // failed report, 4 for terminal settings that were not restored.
  if (!console) _exit(2);
  // The colour answer is sent as a Key like the reports after it, so the reader needs only one
  // record size. It comes first and must be read or expected before any key.
  const Key colours = console->HasColours() ? 'C' : 'M';
  if (write(report_fd, &colours, sizeof colours) != sizeof colours) _exit(3);
  Screen screen;
  screen.PutText(1, 1, kYellow, kBlue, "Ready");
  console->Present(screen);
  for (;;) {
    const std::optional<Key> key = console->ReadKey(100);
    // No key within the wait is normal; the loop simply waits again.
    if (!key) continue;
    if (write(report_fd, &*key, sizeof *key) != sizeof *key) _exit(3);
    if (*key == kQuit) break;
  }
  Screen farewell;
  farewell.PutText(1, 1, kLightCyan, kBlack, "Farewell \xC9\xCD\xBB");
  console->Close(&farewell);
  termios after{};
  tcgetattr(STDIN_FILENO, &after);
  const bool restored = after.c_lflag == before.c_lflag && after.c_iflag == before.c_iflag;
  // _exit skips the exit handlers and stream buffers that the forked child copied from the test
  // process.
  _exit(restored ? 0 : 4);
}

// Child side: keeps drawing without ever reading a key, as an animation or
// a long operation does.
[[noreturn]] void RunDrawingOnly(int /*report_fd*/) {
  std::string error;
  std::unique_ptr<NcursesConsole> console = NcursesConsole::Open(error);
  if (!console) _exit(2);
  Screen screen;
  screen.PutText(1, 1, kYellow, kBlue, "Ready");
  // The counter gives Present something new to draw at each tick, while row 1 stays the same. The
  // pauses alone add up to 1000 times 5 ms, so the child draws for at least 5 seconds unless it is
  // killed first.
  for (int tick = 0; tick < 1000; ++tick) {
    screen.PutText(1, 2, kWhite, kBlack, std::to_string(tick));
    console->Present(screen);
    usleep(5000);
  }
  _exit(0);
}

// Runs a child function on its own pseudo-terminal and holds both ends of the talk with it:
// master_ carries typed bytes in and terminal output back, keys_ the child's reports. Callers
// check started() first. A test may end with Finish to get the exit status, or leave the child to
// the destructor.
class PtyConsole {
 public:
  explicit PtyConsole(const char* no_color, void (*child)(int) = RunConsole,
                      const char* locale = "C.UTF-8") {
    int pipe_fds[2];
    // On failure child_ stays -1 and started() is false, which is how callers learn of it.
    if (pipe(pipe_fds) != 0) return;
    winsize size{};
    // The size is given to forkpty so that the child finds a terminal of full size from its first
    // moment.
    size.ws_row = kRows;
    size.ws_col = kColumns;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    // In the child the pseudo-terminal is standard input, output and error. The environment is set
    // here, after the fork, so the test process keeps its own.
    if (child_ == 0) {
      close(pipe_fds[0]);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", locale, 1);
      if (no_color != nullptr) {
        setenv("NO_COLOR", no_color, 1);
      } else {
        // A NO_COLOR inherited from whoever runs the tests would turn the colour cases monochrome.
        unsetenv("NO_COLOR");
      }
      child(pipe_fds[1]);
      _exit(0);
    }
    // Without this the parent would itself hold a write end, and reading keys_ could not meet end
    // of file when the child exits.
    close(pipe_fds[1]);
    keys_ = pipe_fds[0];
  }
  ~PtyConsole() {
    // Reached with a live child when a test stops at a failed ASSERT or runs a child that takes no
    // quit key. The waitpid reaps the killed process.
    if (child_ > 0 && !finished_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    close(master_);
    close(keys_);
  }
  bool started() const { return child_ > 0; }

  void Send(std::string_view bytes) {
    // ASSERT returns from Send only; the calling test goes on after a failed write.
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    // Setting the size on the master side makes the kernel send SIGWINCH to the terminal's
    // foreground processes.
    ioctl(master_, TIOCSWINSZ, &size);
  }
  // Reads the terminal output until `text` has appeared in what is new.
  bool WaitForOutput(std::string_view text) {
    // Only output read after the call counts, so the same word can be awaited again after a
    // redraw. Searching the whole new part each time also finds text that was split between two
    // reads.
    const std::size_t from = output_.size();
    while (output_.find(text, from) == std::string::npos) {
      if (!ReadSome(master_, output_)) return false;
    }
    return true;
  }
  std::optional<Key> NextReport() {
    // Each report is one key, as the child holds it in memory.
    while (reports_.size() < sizeof(Key)) {
      if (!ReadSome(keys_, reports_)) return std::nullopt;
    }
    Key key = 0;
    // memcpy because the bytes in a string need not be aligned for a Key. Bytes beyond this one
    // stay for the next report.
    std::memcpy(&key, reports_.data(), sizeof key);
    reports_.erase(0, sizeof key);
    return key;
  }
  std::vector<Key> Reports(std::size_t count) {
    std::vector<Key> keys;
    while (keys.size() < count) {
      const std::optional<Key> key = NextReport();
      // A timeout gives a shorter list, so the failed comparison shows which keys did arrive.
      if (!key) break;
      keys.push_back(*key);
    }
    return keys;
  }
  // Quits the child and gives its exit status; the rest of the output is kept.
  int Finish() {
    Send(std::string(1, static_cast<char>(kQuit)));
    // Skips reports nobody asked for. A missing report counts as kQuit, so the loop also ends on
    // timeout or end of file.
    while (NextReport().value_or(kQuit) != kQuit) {
    }
    // The output is drained before waitpid: a child blocked on a full terminal buffer would never
    // exit. This also collects the farewell screen.
    while (ReadSome(master_, output_)) {
    }
    int status = 0;
    waitpid(child_, &status, 0);
    // Keeps the destructor from killing and awaiting a process that is already reaped.
    finished_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& output() const { return output_; }

 private:
  static bool ReadSome(int fd, std::string& into) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kWaitMs) != 1) return false;
    char buffer[4096];
    // poll also reports a closed other end, so only the read tells data from the end; zero and
    // errors both give false.
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  pid_t child_ = -1;
  int master_ = -1;
  int keys_ = -1;
  bool finished_ = false;
  std::string output_;
  std::string reports_;
};

TEST(NcursesConsole, DecodesRealTerminalInputAndRestoresTheTerminal) {
  PtyConsole pty(nullptr);
  ASSERT_TRUE(pty.started());
  EXPECT_EQ(pty.NextReport(), 'C');
  ASSERT_TRUE(pty.WaitForOutput("Ready"));
  EXPECT_NE(pty.output().find("\x1b[?1049h"), std::string::npos) << "alternate screen";
  // 93 is bright yellow text and 44 a blue background, the colours RunConsole gives to Ready.
  EXPECT_NE(pty.output().find("\x1b[93m\x1b[44mReady"), std::string::npos) << "own colours";

  // Seven escape sequences in one write must come out as seven keys, in order, with none split or
  // merged.
  pty.Send("\x1b[1;5D\x1b[1;5C\x1bOP\x1b[21~\x1b[Z\x1b[A\x1b[3~");
  EXPECT_EQ(pty.Reports(7),
            (std::vector<Key>{kCtrlLeft, kCtrlRight, kF1, kF10, kShiftTab, kUp, kDel}));
  // The letter é is 130 in code page 437, while the euro sign has no place there and gives
  // kRefusedKey. ESC directly before x means Alt. Byte 3, Ctrl-C, arrives as a key and does not
  // interrupt the child. The literal is split because a hex escape would otherwise swallow the a.
  pty.Send(
      "\xC3\xA9\xE2\x82\xAC"
      "a\x1bx\x7f\b\r\x03");
  EXPECT_EQ(pty.Reports(8), (std::vector<Key>{TypedLetter(130), kRefusedKey, 'a', AltKey('x'),
                                              kBackspace, kCtrlBackspace, kEnter, 3}));
  pty.Send("\x1b[<0;5;5M");
  EXPECT_EQ(pty.NextReport(), kMouseLeftButton);
  // A final m is the release of the button and gives no key of its own, so the next report is the
  // wheel, button code 65.
  pty.Send("\x1b[<0;5;5m\x1b[<65;5;5M");
  EXPECT_EQ(pty.NextReport(), kMouseDown);
  pty.Send("\x1b[<2;5;5M\x1b[<2;5;5m\x1b[<0;5;5M\x1b[<0;5;5m");
  EXPECT_EQ(pty.Reports(2), (std::vector<Key>{kMouseRightButton, kMouseLeftButton}))
      << "a click whose press and release come together";
  // ESC also begins the sequences above; with nothing after it, it must still come out as Esc.
  pty.Send("\x1b");
  EXPECT_EQ(pty.NextReport(), kEsc);

  EXPECT_EQ(pty.Finish(), 0) << "the child found its terminal settings restored";
  // The farewell is searched for only after the switch back from the alternate screen, as it has
  // to remain on the normal one.
  const std::size_t left = pty.output().find("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos);
  EXPECT_NE(pty.output().find("Farewell ╔═╗", left), std::string::npos);
}

TEST(NcursesConsole, SmallTerminalAsksForMoreRoomAndIgnoresKeysMeanwhile) {
  PtyConsole pty(nullptr);
  ASSERT_TRUE(pty.started());
  ASSERT_TRUE(pty.WaitForOutput("Ready"));
  pty.Resize(40, 10);
  ASSERT_TRUE(pty.WaitForOutput("80x25 needed, now 40x10"));
  pty.Send("z");
  pty.Resize(80, 25);
  // Waiting for the redraw makes sure that y is not sent while the terminal still counts as too
  // small.
  ASSERT_TRUE(pty.WaitForOutput("Ready")) << "redrawn from the screen";
  pty.Send("y");
  // The colour answer was not read before and so comes first; z is absent because it was typed in
  // the small terminal.
  EXPECT_EQ(pty.Reports(2), (std::vector<Key>{'C', 'y'}));
  EXPECT_EQ(pty.Finish(), 0);
}

TEST(NcursesConsole, ResizeIsFollowedWhileDrawingWithoutReadingKeys) {
  // This child reads no keys and would not answer Finish, so the destructor ends it.
  PtyConsole pty(nullptr, RunDrawingOnly);
  ASSERT_TRUE(pty.started());
  ASSERT_TRUE(pty.WaitForOutput("Ready"));
  pty.Resize(40, 10);
  ASSERT_TRUE(pty.WaitForOutput("80x25 needed, now 40x10"));
  pty.Resize(80, 25);
  EXPECT_TRUE(pty.WaitForOutput("Ready")) << "redrawn from the screen";
}

// UTF-8 characters, bytes that are not UTF-8 and any high byte in the C
// locale are dropped on their own: the keys after them still come.
TEST(NcursesConsole, UtfEightLettersArriveWholeAndBrokenBytesEatNoKeyAfterThem) {
  for (const char* locale : {"C.UTF-8", "C"}) {
    PtyConsole pty(nullptr, RunConsole, locale);
    ASSERT_TRUE(pty.started());
    EXPECT_EQ(pty.NextReport(), 'C');
    ASSERT_TRUE(pty.WaitForOutput("Ready"));
    pty.Send(
        "\xC3\xA9"
        "b\xC3"
        "c\xFF"
        "d\xE2\x82"
        "e\x1bOP");
    // The lone C3, the FF and the cut-off E2 82 vanish, and b, c, d, e and F1 around them survive.
    // é arrives in both locales.
    EXPECT_EQ(pty.Reports(6), (std::vector<Key>{TypedLetter(130), 'b', 'c', 'd', 'e', kF1}))
        << locale;
    EXPECT_EQ(pty.Finish(), 0);
  }
}

TEST(NcursesConsole, NoColorMeansMonochrome) {
  PtyConsole pty("1");
  ASSERT_TRUE(pty.started());
  EXPECT_EQ(pty.NextReport(), 'M');
  ASSERT_TRUE(pty.WaitForOutput("Ready"));
  EXPECT_EQ(pty.output().find("\x1b[44m"), std::string::npos);
  EXPECT_EQ(pty.Finish(), 0);
}

}  // namespace
}  // namespace ui
