// Start-up, the hooks, the whole run to the farewell, and the fatal path's
// screen.
#include "app/shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/error_trap.h"
#include "app/interface_settings.h"
#include "os/clock_text.h"
#include "tests/app/shell_fixture.h"

namespace app {
namespace {

using os::testing::TempWorkingDirectory;
using testing::CallLog;
using testing::ShellFixture;

// A parameter counts only if it is exactly "-s" or "-S". One that does not match is passed over
// without ending the search, so "-S" is still found after "/s".
TEST(Parameters, DashSInEitherCaseAnywhereSkipsTheTitle) {
  const struct {
    std::vector<std::string> parameters;
    bool skip;
  } kCases[] = {
      {{}, false},     {{"-S"}, true},           {{"-s"}, true},
      {{"/S"}, false}, {{"x", "-s", "y"}, true}, {{"-SS"}, false},
      {{"S"}, false},  {{"--s"}, false},         {{"/s", "-S"}, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SkipTitleRequested(c.parameters), c.skip) << ::testing::PrintToString(c.parameters);
  }
}

TEST(StartUp, WithDashSShowsTheBannerAndInstallsTheHotKeys) {
  TempWorkingDirectory here;
  ShellFixture f;
  CallLog log;
  f.context.features.quick_die_window = log.Record("F5");
  f.context.features.show_note_pad = log.Record("F6");
  f.context.process.install_failure_handler = log.Record("failure handler");
  f.context.process.install_error_trap = log.Record("trap");
  // Both fields are set to values a new run must not start with, so the checks below show that
  // StartUp resets them and does not rely on the defaults.
  f.context.state.menu_choice = 5;
  f.context.state.quit_requested = true;
  ASSERT_EQ(StartUp(f.context, {"-s"}), StartUpResult::kReady);
  // The order matters here: the failure handler is installed before the error trap.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"failure handler", "trap"}));
  const ShellState& state = f.context.state;
  EXPECT_FALSE(state.show_title);
  EXPECT_FALSE(state.quit_requested);
  EXPECT_TRUE(state.clock_shown);
  EXPECT_EQ(state.menu_choice, 1);
  EXPECT_EQ(state.program_id, "Sagekeep 6.01");
  EXPECT_EQ(state.start_directory, here.path().string());
  // The fresh directory holds neither list file, and start-up still reports that it is ready.
  EXPECT_FALSE(state.races.loaded);
  EXPECT_FALSE(state.classes.loaded);
  EXPECT_EQ(f.Row(2).substr(30, 18), "THE SAGEKEEP V6.01");
  EXPECT_EQ(f.clock.Millis(), 0);  // no title animation
  // The hot keys work from now on, and the key goes on to the screen.
  f.console.Press(ui::kF5);
  f.console.Press(ui::kF6);
  f.console.Type("x");
  // GetKey runs the hook and still returns the key, so a hot key reaches its tool and the caller.
  // The log then holds the two installers plus F5 and F6; "x" adds nothing.
  EXPECT_EQ(f.interface.GetKey(), ui::kF5);
  EXPECT_EQ(f.interface.GetKey(), ui::kF6);
  EXPECT_EQ(f.interface.GetKey(), 'x');
  EXPECT_EQ(log.calls.size(), 4u);
  EXPECT_EQ(log.calls[2], "F5");
  EXPECT_EQ(log.calls[3], "F6");
}

// "/S" is not the switch, so the title runs. The F5 typed ahead ends it and is dropped without
// reaching the hook, which leaves the log empty.
TEST(StartUp, WithoutDashSShowsTheTitleAndClearsAfterIt) {
  TempWorkingDirectory here;
  ShellFixture f;
  CallLog log;
  f.context.features.quick_die_window = log.Record("F5");
  f.console.Press(ui::kF5);  // during the title the hot keys are not yet installed
  ASSERT_EQ(StartUp(f.context, {"/S"}), StartUpResult::kReady);
  EXPECT_TRUE(log.calls.empty());
  // The clock moves only when something sleeps, and the title's fixed pauses alone add up to 3010
  // ms.
  EXPECT_GT(f.clock.Millis(), 2000);
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(f.Row(y), std::string(80, ' ')) << y;
}

// The lists lie in the start directory and not in CAMPAIGN, so they must be found there although
// the run ends up elsewhere. Case is ignored for the list names and for the directory, and only
// the first line of SKP.CFG is used.
TEST(StartUp, ReadsTheListsAndEntersTheDataDirectory) {
  TempWorkingDirectory here;
  std::filesystem::create_directory(here.path() / "CAMPAIGN");
  here.Write("races.lst", "Elf\r\nDwarf\r\n");
  here.Write("CLASSES.LST", "Fighter\nThief\nMage\n");
  here.Write("SKP.CFG", "campaign\r\nignored\r\n");
  ShellFixture f;
  ASSERT_EQ(StartUp(f.context, {"-S"}), StartUpResult::kReady);
  EXPECT_TRUE(f.context.state.races.loaded);
  EXPECT_EQ(f.context.state.races.names, (std::vector<std::string>{"Elf", "Dwarf"}));
  EXPECT_EQ(f.context.state.classes.names.size(), 3u);
  EXPECT_EQ(std::filesystem::current_path(), here.path() / "CAMPAIGN");
  // The start directory is still the old one after the change; the shell needs it to go back at
  // the end.
  EXPECT_EQ(f.context.state.start_directory, here.path().string());
}

// No key is scripted, so a menu waiting for one would throw ScriptExhausted and kHalt would not
// come back. The message quotes the path in capitals, and the current directory stays as it was.
TEST(StartUp, InvalidDataDirectoryHaltsTheRun) {
  TempWorkingDirectory here;
  here.Write("SKP.CFG", "no/such/place\r\n");
  ShellFixture f;
  CallLog log;
  f.context.features.run_die_roller = log.Record("menu reached");
  EXPECT_EQ(RunShell(f.context, {"-S"}), ShellEnd::kHalt);
  EXPECT_TRUE(log.calls.empty());
  EXPECT_NE(f.Shown(11).find("Invalid path [NO/SUCH/PLACE] in configuration file!"),
            std::string::npos);
  EXPECT_EQ(std::filesystem::current_path(), here.path());
}

struct RunFixture : ShellFixture {
  // The callbacks hold this and read open when they are called. A test may therefore set open
  // after construction, but the fixture must stay where it was built.
  RunFixture() {
    context.database.is_open = [this] { return open; };
    context.database.name = [this] { return open ? std::string("WORLD.DAT") : std::string(); };
    context.database.close = [this] {
      // Keeps row 2 as the terminal shows it at the moment of closing, because the farewell
      // replaces it before RunShell returns.
      closing_notice = Shown(2);
      log.calls.push_back("close");
    };
  }
  // Stands for the database in is_open and name alike. Closing does not reset it.
  bool open = false;
  std::string closing_notice;
  CallLog log;
};

// Start-up moves into the data directory, and quitting has to move back. The path in SKP.CFG has
// no line end and must be accepted like that.
TEST(RunShell, QuitShowsTheFarewellAndGoesBackToTheStartDirectory) {
  TempWorkingDirectory here;
  std::filesystem::create_directory(here.path() / "data");
  here.Write("SKP.CFG", "data");
  RunFixture f;
  f.console.Type("q");
  EXPECT_EQ(RunShell(f.context, {"-S"}), ShellEnd::kQuit);
  EXPECT_TRUE(f.log.calls.empty());  // nothing open, nothing closed, no notice
  EXPECT_EQ(std::filesystem::current_path(), here.path());
  EXPECT_NE(f.Shown(5).find("Thank you for using"), std::string::npos);
  // Rows 1 to 3 are where the closing notice stands when a database is open, so they must be blank
  // here.
  for (int y = 1; y <= 3; ++y) EXPECT_EQ(f.Shown(y), std::string(80, ' '));
  EXPECT_EQ(f.console.shown().cursor().y, 23);
  EXPECT_TRUE(f.console.shown().cursor().visible);
}

// The menu is left with Esc and Enter here, not with "q" as above. The log must hold exactly one
// close.
TEST(RunShell, QuitWithADatabaseOpenClosesItUnderANotice) {
  TempWorkingDirectory here;
  RunFixture f;
  f.open = true;
  f.console.Press(ui::kEsc);
  f.console.Press(ui::kEnter);
  EXPECT_EQ(RunShell(f.context, {"-S"}), ShellEnd::kQuit);
  EXPECT_EQ(f.log.calls, std::vector<std::string>{"close"});
  // The notice is 41 cells wide from column 20: a vertical line, 39 cells of text and blanks, and
  // another vertical line. It was taken inside close, so it had reached the terminal before the
  // files were closed.
  EXPECT_EQ(f.closing_notice.substr(19, 41), "\xB3      Closing files. Please wait.      \xB3");
  for (int y = 1; y <= 3; ++y) EXPECT_EQ(f.Shown(y), std::string(80, ' '));
  EXPECT_NE(f.Shown(6).find("The Sagekeep"), std::string::npos);
}

TEST(RunShell, AMarkerThatCannotBeSettledIsShownUntilAKey) {
  TempWorkingDirectory here;
  RunFixture f;
  f.open = true;
  // A text returned from here makes the shell stop and show it. Both scripted keys are used up by
  // then, so the wait for another one throws ScriptExhausted, and the throw is the proof that the
  // shell waits.
  f.context.database.close_problem = [] { return std::string("WORLD.CHG could not be written."); };
  f.console.Press(ui::kEsc);
  f.console.Press(ui::kEnter);
  EXPECT_THROW(RunShell(f.context, {"-S"}), ui::HeadlessConsole::ScriptExhausted);
  EXPECT_NE(f.console.shown().RowText(2).find("WORLD.CHG could not be written."),
            std::string::npos);
}

using RunShellDeathTest = ::testing::Test;

// The terminal as the trap finds it: the trap's window is drawn over what
// was shown last, so the farewell must have been shown by then.
const ui::HeadlessConsole* console_under_trap = nullptr;
// Takes no arguments and so finds the console through the global pointer. It writes to stderr,
// where EXPECT_EXIT looks for its pattern; row 5 is the farewell's first line of text.
void TellWhatTheTrapDrewOver() {
  std::fputs(console_under_trap->shown().RowText(5).c_str(), stderr);
}

TEST(RunShellDeathTest, StartDirectoryGoneAtQuitIsARuntimeError) {
  TempWorkingDirectory here;
  // The two directories lie side by side, so removing the start directory leaves the data
  // directory, and the report written there, in place. SKP.CFG has to name the data directory by
  // its full path for the same reason.
  const std::filesystem::path start = here.path() / "start";
  const std::filesystem::path data = here.path() / "data";
  std::filesystem::create_directory(start);
  std::filesystem::create_directory(data);
  std::ofstream(start / "SKP.CFG") << data.string() << "\r\n";
  // The block runs in a child process, so its change of directory does not reach the parent. "d"
  // runs the hook that removes the start directory and "q" quits. Going back then fails, and the
  // trap ends the child with status 0; if RunShell returned instead, the exit with 1 would fail
  // the case.
  EXPECT_EXIT(
      {
        std::filesystem::current_path(start);
        RunFixture f;
        console_under_trap = &f.console;
        f.context.process.install_error_trap = [] {
          InstallErrorTrap({"Sagekeep 6.01", nullptr, {}, TellWhatTheTrapDrewOver});
        };
        f.context.features.run_die_roller = [&start] { std::filesystem::remove_all(start); };
        f.console.Type("dq");
        RunShell(f.context, {"-S"});
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "Thank you for using");
  // The report is written where the program was: the data directory.
  std::ifstream in(data / "Sagekeep 6.01.ERR");
  // Read by the parent once the child has ended, since the report is a file and outlives it.
  std::stringstream report;
  report << in.rdbuf();
  EXPECT_NE(report.str().find("    Code    = 3\n"), std::string::npos) << report.str();
}

// The check sits in the die roller's hook because the status line is there only while the shell
// runs; after "q" the farewell has replaced it.
TEST(RunShell, TheStatusLineNamesTheOpenDatabase) {
  TempWorkingDirectory here;
  RunFixture f;
  f.open = true;
  f.context.features.run_die_roller = [&f] { EXPECT_EQ(f.Row(24).substr(15, 9), "WORLD.DAT"); };
  f.console.Type("dq");
  RunShell(f.context, {"-S"});
}

// Calls the hook directly, without the interface. The key goes in by reference, so the test
// compares it afterwards to show that it was not changed, whether or not a tool belongs to it.
TEST(Hooks, HotKeysOpenTheirToolsAndPassTheKeyOn) {
  ShellFixture f;
  CallLog log;
  f.context.features.quick_die_window = log.Record("dice");
  f.context.features.show_note_pad = log.Record("pad");
  for (ui::Key key : {ui::kF5, ui::kF6, ui::kF7, static_cast<ui::Key>('x')}) {
    ui::Key passed = key;
    HotKeyHook(f.context, passed);
    EXPECT_EQ(passed, key);
  }
  EXPECT_EQ(log.calls, (std::vector<std::string>{"dice", "pad"}));
  // Neither tool is set in this context. The hook must do without them and still pass F5 on.
  ShellFixture without_tools;
  ui::Key key = ui::kF5;
  HotKeyHook(without_tools.context, key);
  EXPECT_EQ(key, ui::kF5);
}

// The two idle polls give the hook its chance to draw before "x" ends GetKey. The expected text
// comes from the fixture's own clock, and index 64 is column 65, where the time begins on the
// status line.
TEST(Hooks, IdleHookDrawsTheClock) {
  ShellFixture f;
  ApplyInterfaceSettings(f.context);
  f.console.Idle(2);
  f.console.Type("x");
  f.interface.GetKey();
  const std::string time = os::TimeText(f.clock.Now());
  EXPECT_EQ(f.Row(24).substr(64, time.size()), time);
}

TEST(Hooks, DirectKeyReadsPollForTermination) {
  ShellFixture f;
  int polls = 0;
  f.context.process.poll_termination = [&] { ++polls; };
  InstallTerminationCheck(f.context);
  f.console.Idle(2);
  f.console.Type("x");
  f.interface.ReadKeyDirect();
  // Two empty polls and the one that finds the key make three, so the check also runs when a key
  // is already there.
  EXPECT_EQ(polls, 3);
}

// Only the pick list's box and item colours and its box style depend on colour; in monochrome they
// keep the defaults of a fresh InterfaceSettings. The other values are expected to be the same in
// both rounds.
TEST(InterfaceSettings, ColourAndMonochrome) {
  for (bool colour : {true, false}) {
    ui::InterfaceSettings s;
    const ui::InterfaceSettings defaults;
    ApplyInterfaceSettings(s, colour);
    EXPECT_EQ(s.pick_list.rows_visible, 12);
    EXPECT_EQ(s.pick_list.box_style, colour ? 9 : defaults.pick_list.box_style);
    EXPECT_EQ(s.pick_list.box_fg, colour ? ui::kBlue : defaults.pick_list.box_fg);
    EXPECT_EQ(s.pick_list.box_bg, colour ? ui::kLightGrey : defaults.pick_list.box_bg);
    EXPECT_EQ(s.pick_list.item_fg, colour ? ui::kBlue : defaults.pick_list.item_fg);
    EXPECT_EQ(s.pick_list.item_bg, colour ? ui::kLightGrey : defaults.pick_list.item_bg);
    EXPECT_EQ(s.pick_list.bar_fg, ui::kWhite);
    // In the PC character set 16 and 17 are the triangles pointing right and left, so the marks
    // point at the chosen item from both sides.
    EXPECT_EQ(s.pick_list.left_mark, 16);
    EXPECT_EQ(s.pick_list.right_mark, 17);
    EXPECT_EQ(s.pick_list.choose_key, ui::kEnter);
    EXPECT_EQ(s.prompt.filler, ' ');
    EXPECT_TRUE(s.prompt.cursor_at_start);
    EXPECT_TRUE(s.prompt.first_key_erases);
    EXPECT_TRUE(s.prompt.empty_number_invalid);
    // Foreground times 16 plus background packs a pair of colours into one number, so a single
    // comparison covers both.
    EXPECT_EQ(s.prompt.field_fg * 16 + s.prompt.field_bg, ui::kWhite * 16 + ui::kRed);
    EXPECT_EQ(s.prompt.prompt_fg * 16 + s.prompt.prompt_bg, ui::kLightCyan * 16 + ui::kBlack);
    EXPECT_EQ(s.prompt.box_fg * 16 + s.prompt.box_bg, ui::kWhite * 16 + ui::kBlack);
    EXPECT_EQ(s.prompt.error_fg * 16 + s.prompt.error_bg, ui::kYellow * 16 + ui::kBlue);
    EXPECT_EQ(s.prompt.error_row, 25);
    const ui::FileChooserSettings& c = s.file_chooser;
    EXPECT_EQ(c.top_row, 8);
    EXPECT_TRUE(c.archive_files_only);
    EXPECT_FALSE(c.list_directories);
    EXPECT_FALSE(c.typed_names);
    EXPECT_EQ(c.box_style, 7);
    EXPECT_TRUE(c.zoomed);
    EXPECT_EQ(c.brief_columns, 4);
    EXPECT_EQ(c.zoomed_bottom_row, 22);
    EXPECT_EQ(c.sort_order, ui::FileSortOrder::kName);
    EXPECT_EQ(c.bar_fg * 16 + c.bar_bg, ui::kWhite * 16 + ui::kRed);
    EXPECT_EQ(c.title_fg * 16 + c.title_bg, ui::kYellow * 16 + ui::kBlue);
  }
}

// open stays false here, yet close must be called once: on this path the shell does not ask
// whether a database is open.
TEST(DatabaseFailure, ShowsTheNoticeAndClosesWhetherOrNotADatabaseIsOpen) {
  RunFixture f;
  f.screen().PutText(1, 10, ui::kRed, ui::kGreen, "old screen");
  ShowDatabaseFailureAndClose(f.context);
  EXPECT_EQ(f.log.calls, std::vector<std::string>{"close"});
  EXPECT_EQ(f.Row(2).substr(32, 14), "DATABASE ERROR");
  EXPECT_EQ(f.screen().At(34, 2).fg, ui::kLightRed);
  EXPECT_EQ(f.Row(4).substr(24, 31), "Trying to save and close files.");
  EXPECT_EQ(f.screen().At(26, 4).fg, ui::kWhite);
  EXPECT_EQ(f.Row(10), std::string(80, ' '));
  // The cursor ends in row 23 and visible, as after the farewell.
  EXPECT_EQ(f.screen().cursor().y, 23);
  EXPECT_TRUE(f.screen().cursor().visible);
  // The notice was on the terminal while the files were closed.
  EXPECT_EQ(f.closing_notice.substr(32, 14), "DATABASE ERROR");
}

}  // namespace
}  // namespace app
