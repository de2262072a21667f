// The program in a real terminal: start with and without the title screen,
// the main menu and its keys, quitting, and the refusals before full screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "tests/e2e/database_on_disk.h"
#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

// "h:mm:ss a.m." or "h:mm:ss p.m." with the hour led by a blank below 10.
bool IsClockText(std::string_view text) {
  // '#', '9' and 'x' stand for kinds of character; every other position must match as written. "
  // 9:05:07 a.m." and "12:05:07 p.m." fit, "9:05:07 a.m." is one character short.
  constexpr std::string_view kShape = "#9:99:99 x.m.";  // # hour tens, 9 digit, x a or p
  // Keeps text[i] within range below. Longer text passes, since only the first 13 characters are
  // compared.
  if (text.size() < kShape.size()) return false;
  for (std::size_t i = 0; i < kShape.size(); ++i) {
    const char c = text[i];
    bool fits = c == kShape[i];
    switch (kShape[i]) {
      case '#':
        fits = c == ' ' || c == '1';
        break;
      case '9':
        fits = c >= '0' && c <= '9';
        break;
      case 'x':
        fits = c == 'a' || c == 'p';
        break;
      default:
        break;
    }
    if (!fits) return false;
  }
  return true;
}

class ShellE2e : public ::testing::Test {
 protected:
  // The macro has to stand in SetUp itself: its FAIL and GTEST_SKIP return from the enclosing
  // function, and gtest then leaves the test body out.
  void SetUp() override { SAGEKEEP_REQUIRE_TMUX(); }
  // As a fixture member it outlives the TmuxSession local to each test body, so the tmux server is
  // killed before the directory object goes.
  TempDirectory here;
};

constexpr char kTitleText[] = "T h e  S a g e k e e p";
constexpr char kMenuText[] = " Quit to DOS";  // capture-pane drops trailing blanks

// The menu row showing `item`, with its colours.
std::string ColouredRowOf(TmuxSession& tmux, const std::string& item) {
  // The search runs over text with colour sequences in it, so `item` is found only when no colour
  // change falls inside it. With no match the result is empty, which BarOn reads as "no bar".
  for (const std::string& row : tmux.ColouredRows()) {
    if (row.find(item) != std::string::npos) return row;
  }
  return {};
}

bool BarOn(TmuxSession& tmux, const std::string& item) {
  // SGR 45 sets a magenta background. It must come directly before the item, whose leading blank
  // belongs to the bar, so the same colour elsewhere in the row does not count.
  return ColouredRowOf(tmux, item).find("\x1b[45m" + item) != std::string::npos;
}

TEST_F(ShellE2e, TitleScreenThenTheMainMenuWithBannerStatusLineAndHints) {
  TmuxSession tmux(here.path(), {});
  ASSERT_TRUE(tmux.started());
  ASSERT_TRUE(tmux.WaitForText("Press a key...")) << tmux.Screen();
  // Rows() counts from 0, so [1] is the second screen row. It is always padded to 25 entries,
  // which keeps these fixed indexes valid on a short capture.
  EXPECT_NE(tmux.Rows()[1].find(kTitleText), std::string::npos);
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  const std::vector<std::string> rows = tmux.Rows();
  EXPECT_NE(rows[1].find("THE SAGEKEEP V6.01"), std::string::npos);
  EXPECT_NE(rows[3].find("-= Morvane Products =-"), std::string::npos);
  EXPECT_EQ(rows[21].rfind("F5 = Die Roller", 0), 0u) << rows[21];
  EXPECT_NE(rows[21].find("F6 = Note Pad"), std::string::npos);
  EXPECT_EQ(rows[23].substr(4, 10), "Database: ") << rows[23];
  // "Time: " fills offsets 58 to 63, so the clock, with its leading blank for hours below 10,
  // starts at 64.
  EXPECT_EQ(rows[23].substr(58, 6), "Time: ") << rows[23];
  EXPECT_TRUE(IsClockText(rows[23].substr(64))) << rows[23];
  EXPECT_TRUE(BarOn(tmux, " Die Roller"));
}

TEST_F(ShellE2e, DashSInEitherCaseSkipsTheTitleSlashSDoesNot) {
  const struct {
    std::vector<std::string> arguments;
    bool title;
  } kCases[] = {{{"-S"}, false}, {{"-s"}, false}, {{"first", "-S", "last"}, false}, {{"/S"}, true}};
  for (const auto& c : kCases) {
    TmuxSession tmux(here.path(), c.arguments);
    ASSERT_TRUE(tmux.started());
    // Waits for either screen, so that the wrong one fails at the expectations below with its
    // picture instead of running into the time-out.
    ASSERT_TRUE(tmux.WaitUntil([&] {
      const std::string screen = tmux.Screen();
      return screen.find(kMenuText) != std::string::npos ||
             screen.find("Press a key...") != std::string::npos;
    })) << tmux.Screen();
    // One capture serves all three checks, so they judge the same moment.
    const std::string screen = tmux.Screen();
    EXPECT_EQ(screen.find("Press a key...") != std::string::npos, c.title) << screen;
    EXPECT_EQ(screen.find(kTitleText) != std::string::npos, c.title) << screen;
    EXPECT_EQ(screen.find("THE SAGEKEEP V6.01") != std::string::npos, !c.title) << screen;
  }
}

TEST_F(ShellE2e, TheClockTicksWhileTheMenuWaits) {
  TmuxSession tmux(here.path(), {"-S"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText));
  const std::string first = tmux.Rows()[23].substr(64);
  // No key is sent in between, so the change must come from the program redrawing the row while it
  // waits for input.
  EXPECT_TRUE(tmux.WaitUntil([&] { return tmux.Rows()[23].substr(64) != first; }, 3)) << first;
}

TEST_F(ShellE2e, LetterKeysChooseEscMovesToQuitAndEnterQuits) {
  TmuxSession tmux(here.path(), {"-S"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText));
  // " Rebuild Index Files " first asks for a database; "N" returns to the
  // menu with the bar left on the item.
  tmux.Type("r");
  ASSERT_TRUE(tmux.WaitForText("No database selected.  Choose one now?")) << tmux.Screen();
  tmux.Type("n");
  tmux.SendKeys("Enter");
  // Seeing the bar on this item first shows that it is away from Quit, so its arrival there can be
  // put down to Escape.
  ASSERT_TRUE(tmux.WaitUntil([&] { return BarOn(tmux, " Rebuild Index Files"); }))
      << ColouredRowOf(tmux, " Rebuild Index Files");
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitUntil([&] { return BarOn(tmux, kMenuText); }))
      << ColouredRowOf(tmux, kMenuText);
  // Escape only moved the bar; the program must still be running for Enter to choose the item.
  EXPECT_FALSE(tmux.Dead());
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
  // The farewell screen stays on the terminal after the program has ended.
  const std::string screen = tmux.Screen();
  const std::size_t thanks = screen.find("Thank you for using");
  ASSERT_NE(thanks, std::string::npos) << screen;
  const std::size_t version = screen.find("Version 6.01 - October 1, 1989");
  EXPECT_NE(version, std::string::npos);
  // Searched from `thanks` onwards, so the name counts only when it follows the thanks.
  EXPECT_NE(screen.find("The Sagekeep", thanks), std::string::npos);
  EXPECT_LT(thanks, version);
  EXPECT_EQ(screen.find(kMenuText), std::string::npos);
}

TEST_F(ShellE2e, NewDatabaseIsNamedOnTheStatusLineAndClosedAtQuit) {
  TmuxSession tmux(here.path(), {"-S"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText));
  tmux.Type("g");
  ASSERT_TRUE(tmux.WaitForText("Enter name of database:")) << tmux.Screen();
  tmux.Type("world");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForText("File does not exist. Create it?")) << tmux.Screen();
  tmux.SendKeys("Enter");
  // The name typed in lower case without an extension appears as WORLD.DAT. Waiting for it on the
  // status row makes sure the database is open before "q" is sent.
  ASSERT_TRUE(tmux.WaitUntil([&] {
    return tmux.Rows()[23].find("Database:  WORLD.DAT") != std::string::npos;
  })) << tmux.Screen();
  tmux.Type("q");
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_NE(tmux.Screen().find("Thank you for using"), std::string::npos);
  // Creating one database leaves five files: the data file and four indexes.
  for (const char* file : {"WORLD.DAT", "WORLD.NDX", "WORLD.RDX", "WORLD.CDX", "WORLD.SDX"}) {
    EXPECT_TRUE(std::filesystem::exists(here.path() / file)) << file;
  }
}

TEST_F(ShellE2e, QQuitsAtOnce) {
  TmuxSession tmux(here.path(), {"-s"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText));
  // Capital "Q" without Enter; the other tests quit with "q" or with Enter on the item.
  tmux.Type("Q");
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_NE(tmux.Screen().find("Thank you for using"), std::string::npos);
}

TEST_F(ShellE2e, TerminationSignalRestoresTheTerminalAndEnds) {
  TmuxSession tmux(here.path(), {"-S"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText));
  ASSERT_TRUE(tmux.Signal(SIGTERM));
  ASSERT_TRUE(tmux.WaitForExit());
  // A shell reports 128 plus the signal number both for a process killed by the signal and for one
  // that exits with that value, here 128 + 15 = 143. The screen check below is what shows that the
  // terminal was restored.
  EXPECT_EQ(tmux.ExitStatus(), 128 + SIGTERM);
  EXPECT_EQ(tmux.Screen().find(kMenuText), std::string::npos);  // full screen left
}

// The terminal's server killed while the program, in a session of its own,
// gets no SIGHUP: its input ends, and it ends as a hang-up ends it, with the
// database closed, well before the grace alarm would have ended it.
TEST_F(ShellE2e, AVanishedTerminalEndsTheProgramAsAHangUp) {
  // In its own session the inner shell outlives the terminal as well, so it can still write the
  // status file that ExitStatus reads.
  TmuxSession tmux(here.path(), {"-S"}, {}, Launch::kOwnSession);
  ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  tmux.Type("g");
  ASSERT_TRUE(tmux.WaitForText("Enter name of database:")) << tmux.Screen();
  tmux.Type("world");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForText("File does not exist. Create it?")) << tmux.Screen();
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForText("WORLD.DAT")) << tmux.Screen();
  // Must be read before KillServer: Pid asks the tmux server for the pane's process and finds
  // nothing once the server is gone.
  const pid_t pid = tmux.Pid();
  ASSERT_GT(pid, 0);
  tmux.KillServer();
  // Dead reads the status file and does not ask tmux, so it still works without a server.
  const bool ended = tmux.WaitUntil([&] { return tmux.Dead(); }, 2);
  // Has to come before the ASSERT, which returns from the test. The destructor ends only the tmux
  // server, which would leave a program in its own session running.
  if (!ended) ::kill(pid, SIGKILL);  // still waiting for keys that never come
  ASSERT_TRUE(ended);
  EXPECT_EQ(tmux.ExitStatus(), 128 + SIGHUP);
  // Opened only after the program has ended. The new database must read back with no records and
  // with every index empty.
  EngineOnDisk disk;
  EXPECT_TRUE(disk.Records(here.path() / "WORLD.DAT").empty());
  for (int k = 0; k < characters::kIndexCount; ++k) {
    const characters::IndexDefinition& index = characters::kIndexDefinitions[k];
    EXPECT_TRUE(disk.Walk(here.path() / ("WORLD" + std::string(index.extension)), index).empty());
  }
}

TEST_F(ShellE2e, InvalidDataDirectoryStopsWithItsScreenLeftReadable) {
  // The temporary stream closes the file at the end of this statement. That has to happen before
  // the next line, because the TmuxSession constructor starts the program at once.
  std::ofstream(here.path() / "SKP.CFG") << "campaigns/lost\r\n";
  TmuxSession tmux(here.path(), {"-S"});
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
  // This halt also ends with 0, so only the text on the screen tells it from a normal quit.
  EXPECT_EQ(tmux.ExitStatus(), 0);
  const std::string screen = tmux.Screen();
  EXPECT_NE(screen.find("Invalid path [CAMPAIGNS/LOST] in configuration file!"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Please enter a valid path in the SKP.CFG file."), std::string::npos);
  EXPECT_NE(screen.find("Program halting..."), std::string::npos);
  EXPECT_EQ(tmux.CursorRow(), 23) << "the shell's prompt comes where the farewell leaves it";
}

TEST_F(ShellE2e, DumbTerminalIsRefusedWithOneLine) {
  // The extra setting follows the default TERM=xterm-256color on the env command line, and env
  // lets the later assignment win.
  TmuxSession tmux(here.path(), {"-S"}, {"TERM=dumb"});
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 1);
  // AllText joins wrapped lines and includes the history, so the message is found even if the pane
  // broke or scrolled it.
  EXPECT_NE(tmux.AllText().find("sagekeep: TERM=dumb cannot show a full screen"), std::string::npos)
      << tmux.AllText();
}

// A plain TEST without the fixture, so it also runs where tmux is missing. Input is /dev/null and
// output is RunCommand's pipe.
TEST(ShellCommandLine, NotATerminalIsRefused) {
  const CommandResult result = RunCommand(Quoted(kBinary) + " -S </dev/null");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("not a terminal"), std::string::npos) << result.output;
  // The first newline is also the last character, so there is exactly one line. Empty output would
  // satisfy this too, since npos equals 0 - 1 in size_t, but the check above rules that out.
  EXPECT_EQ(result.output.find('\n'), result.output.size() - 1);
}

TEST(ShellCommandLine, HelpAndVersion) {
  // RunCommand merges stderr into the output, so the texts are found on either stream. Unlike a
  // normal start, --help must succeed without a terminal.
  const CommandResult help = RunCommand(Quoted(kBinary) + " --help </dev/null");
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"-S", "F5", "F6", "SKP.CFG", "RACES.LST", "CLASSES.LST",
                           "SAGEKEEP_SOUND", "SAGEKEEP_PRINT_COMMAND", "NO_COLOR"}) {
    EXPECT_NE(help.output.find(text), std::string::npos) << text;
  }
  const CommandResult version = RunCommand(Quoted(kBinary) + " --version </dev/null");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.output.find("6.01"), std::string::npos);
}

}  // namespace
}  // namespace e2e
