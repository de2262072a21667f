// Printing through the print command: the printer dialog and what reaches
// the command.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testing/scripted_process_runner.h"
#include "tests/print/print_fixture.h"
#include "ui/tones.h"

namespace print::testing {
namespace {

namespace fs = std::filesystem;
const std::string kEsc = K(ui::kEsc);

// The first marker key pictures the reminder and, as "any key", also dismisses it. The second
// pictures the choices, which ignore it, so Esc is still needed to leave.
TEST_F(PrintTest, PrinterDialogShowsTheReminderThenTheChoices) {
  EXPECT_FALSE(Print(FullCharacter(), kToPrinter + kSnap + kSnap + kEsc));
  const ui::Screen& reminder = shot(0);
  EXPECT_EQ(TextAt(reminder, 10, 8, 1), "\xDA");
  EXPECT_EQ(reminder.At(10, 8).fg, ui::kLightCyan);
  EXPECT_EQ(TextAt(reminder, 70, 19, 1), "\xD9");
  EXPECT_EQ(TextAt(reminder, 27, 9, 26), "Print Character Sheet Menu");
  EXPECT_EQ(reminder.At(27, 9).fg, ui::kLightMagenta);
  EXPECT_EQ(TextAt(reminder, 12, 10, 57), std::string(57, '\xC4'));
  EXPECT_EQ(TextAt(reminder, 21, 12, 39), "Please make sure that your printer is  ");
  EXPECT_EQ(TextAt(reminder, 21, 13, 39), "on-line, that it is at the top of form,");
  EXPECT_EQ(TextAt(reminder, 21, 14, 39), "and that the paper is loaded.          ");
  EXPECT_EQ(TextAt(reminder, 32, 18, 17), "[ Press any key ]");
  EXPECT_EQ(reminder.At(32, 18).fg, ui::kLightMagenta);
  // The text is 17 columns wide from column 32, so its brackets stand at 32 and 48 in their own
  // colour, with white from 33 to 47.
  EXPECT_EQ(reminder.At(33, 18).fg, ui::kWhite);
  EXPECT_EQ(reminder.At(47, 18).fg, ui::kWhite);
  EXPECT_EQ(reminder.At(48, 18).fg, ui::kLightMagenta);

  const ui::Screen& choices = shot(1);
  EXPECT_EQ(TextAt(choices, 32, 12, 17), "<R>eset Printer  ");
  EXPECT_EQ(TextAt(choices, 32, 14, 17), "<P>rint Character");
  EXPECT_EQ(TextAt(choices, 32, 16, 17), "<ESC> = Abort    ");
  // The row that held "Press any key" must be wiped when the choices replace the reminder.
  EXPECT_EQ(TextAt(choices, 11, 18, 59), std::string(59, ' '));
  for (const auto& [x, y, fg] : {std::tuple{32, 12, ui::kWhite},
                                 {33, 12, ui::kLightMagenta},
                                 {34, 12, ui::kWhite},
                                 {33, 13, ui::kLightMagenta},
                                 {33, 14, ui::kLightMagenta},
                                 {32, 16, ui::kWhite},
                                 {33, 16, ui::kLightMagenta},
                                 {34, 16, ui::kLightMagenta},
                                 {35, 16, ui::kLightMagenta},
                                 {36, 16, ui::kWhite}}) {
    EXPECT_EQ(choices.At(x, y).fg, fg) << x << "," << y;
  }
}

// A working printer is installed, so a missing document can be put down to Esc and not to an
// absent command. The "x" is a key that the choices ignore.
TEST_F(PrintTest, EscInThePrinterDialogClearsTheScreenAndDrawsTheBanner) {
  UsePrinter();
  EXPECT_FALSE(Print(FullCharacter(), kToPrinter + kSnap + "x" + kEsc));
  EXPECT_EQ(banners_drawn_, 1);
  // All 25 rows are blank here, while the tests that leave through the file dialogs look at rows 6
  // to 25 only.
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(interface_.screen().RowText(y), std::string(80, ' '));
  EXPECT_FALSE(fs::exists(dir_.path() / "document"));
}

// The constructor's command names a script that does not exist, which makes the printer not ready.
// The marker after "p" pictures the message and dismisses it, and the last one pictures the dialog
// to which control returns.
TEST_F(PrintTest, PrinterNotReadySoundsTheToneAndWaits) {
  EXPECT_FALSE(Print(FullCharacter(), kToPrinter + kSnap + "p" + kSnap + kSnap + kEsc));
  ASSERT_EQ(sound_.sequences.size(), 1u);
  EXPECT_EQ(sound_.sequences[0], ui::ErrorTone());
  const ui::Screen& message = shot(1);
  EXPECT_EQ(TextAt(message, 24, 18, 33), " PRINTER NOT READY - Press a key ");
  EXPECT_EQ(message.At(24, 18).fg, ui::kLightCyan);
  EXPECT_EQ(message.At(24, 18).bg, ui::kMagenta);
  EXPECT_EQ(TextAt(shot(2), 11, 18, 59), std::string(59, ' ')) << "the message is cleared";
}

// The printer is looked at again once the message is gone: one that came
// on line meanwhile prints without another P.
TEST_F(PrintTest, PrinterThatComesOnLineWhileNotReadyIsShownPrintsAtOnce) {
  // Runs a callback when the tone is played, which falls between the first look at the printer and
  // the second.
  struct SwitchOnAtTheTone final : ui::Sound {
    std::function<void()> switch_on;
    void Play(const std::vector<ui::Tone>&) override { switch_on(); }
  } sound;
  const fs::path document = dir_.path() / "document";
  // This is the very path that the constructor put into the print command, so writing the script
  // makes the printer appear without touching the environment.
  sound.switch_on = [&] { WriteScript("no-printer", "cat > '" + document.string() + "'\n"); };
  // The sound is handed over when an interface is constructed, so a different one needs an
  // interface of its own.
  ui::Interface interface { console_, clock_, sound };
  PrintContext context{interface, files_, nullptr};
  clock_.Set(os::FromLocalTime({2009, 12, 31, 0, 0, 0}));

  // There is one "p" in the script. The last marker dismisses the message, and the sheet must then
  // print with no key left to ask for it.
  console_.Type(kToPrinter + kSnap + "p" + kSnap);
  EXPECT_FALSE(PrintCharacterSheet(context, NearlyEmptyCharacter()));
  EXPECT_TRUE(console_.ScriptDone());
  EXPECT_EQ(TextAt(shot(1), 24, 18, 33), " PRINTER NOT READY - Press a key ");
  EXPECT_EQ(ReadBytes(document), GoldenFile("AL.PRN"));
}

// "r" leaves the dialog open and adds nothing to the document, as the comparison with the golden
// sheet shows. "P" then prints, in capitals here and in lower case in other tests.
TEST_F(PrintTest, ReadyPrinterGetsTheSheetOnItsInputAndNothingOfItInItsArguments) {
  UsePrinter();
  clock_.Set(os::FromLocalTime({2009, 12, 31, 0, 0, 0}));
  EXPECT_FALSE(Print(NearlyEmptyCharacter(), kToPrinter + kSnap + "r" + "P"));
  EXPECT_EQ(ReadBytes(dir_.path() / "document"), GoldenFile("AL.PRN"));
  // The one argument is the directory that UsePrinter wrote into the command; no name or text from
  // the sheet is added to it.
  EXPECT_EQ(ReadBytes(dir_.path() / "arguments"), dir_.path().string() + "\n");
  EXPECT_TRUE(sound_.sequences.empty());
  EXPECT_EQ(TextAt(interface_.screen(), 33, 15, 15), "[ Please wait ]");
  EXPECT_EQ(dir_.Listing(), "arguments document fakelp") << "no print file";
}

// The optional from Print stays empty even here: a failed command is told on the screen, not
// through the return value, which carries print file failures.
TEST_F(PrintTest, FailingOrHangingPrintCommandIsReportedAndPrintingReturns) {
  context_.print_time_limit = std::chrono::milliseconds(300);
  const struct {
    std::string body;
    std::string shown;
  } cases[] = {
      {"cat > /dev/null\nexit 3\n", "the print command ended with status 3"},
      {"exec sleep 120\n", "the print command did not finish within 300 ms"},
  };
  for (const auto& c : cases) {
    command_.reset();
    command_.emplace("SAGEKEEP_PRINT_COMMAND", WriteScript("printer", c.body));
    // The recorder outlives the round, and the check below wants exactly one tone.
    sound_.sequences.clear();
    const int first = shots();
    EXPECT_FALSE(Print(FullCharacter(), kToPrinter + kSnap + "p" + kSnap));
    // Two pictures per round: the reminder, then the failure message, whose marker key also
    // dismisses it.
    ASSERT_EQ(shots(), first + 2);
    const ui::Screen& message = shot(first + 1);
    EXPECT_EQ(TextAt(message, 25, 19, 31), " PRINTING FAILED - Press a key ");
    EXPECT_EQ(message.At(25, 19).bg, ui::kMagenta);
    EXPECT_NE(message.RowText(20).find(c.shown), std::string::npos) << message.RowText(20);
    EXPECT_EQ(sound_.sequences, std::vector<std::vector<ui::Tone>>{ui::ErrorTone()});
    // Two rows of 80 columns, the message and its reason, are blank again after the key, while the
    // box with "Please wait" stays.
    EXPECT_EQ(interface_.screen().RowText(19) + interface_.screen().RowText(20),
              std::string(160, ' '));
    EXPECT_EQ(TextAt(interface_.screen(), 33, 15, 15), "[ Please wait ]");
  }
}

// Keys typed while the print command hangs answer nothing: the failure
// waits for a key typed once it is shown.
TEST_F(PrintTest, KeysTypedWhileTheCommandRunsDoNotDismissTheFailure) {
  // No process is started, so the time-out is reported at once; the 300 ms in the message come
  // from the context's limit.
  os::ScriptedProcessRunner processes;
  processes.Install("lp", "/usr/bin/lp");
  processes.Answer({os::RunOutcome::Ending::kTimedOut, 0, ""});
  processes.WhileRunning([this] {
    // These keys arrive while the command is still running and must be thrown away. If they were
    // kept, "x" would dismiss the failure before the marker key could picture it.
    console_.TypeAhead("x\r");
    console_.Type(kSnap);
  });
  command_.emplace("SAGEKEEP_PRINT_COMMAND", "lp");
  PrintContext context{interface_, files_, nullptr, std::chrono::milliseconds(300), processes};
  console_.Type(kToPrinter + kSnap + "p");
  EXPECT_FALSE(PrintCharacterSheet(context, FullCharacter()));
  EXPECT_TRUE(console_.ScriptDone());
  ASSERT_EQ(processes.runs().size(), 1u);
  // One picture of the reminder and one of the failure: the marker queued during the run must be
  // the key that answers the message.
  ASSERT_EQ(shots(), 2);
  EXPECT_EQ(TextAt(shot(1), 25, 19, 31), " PRINTING FAILED - Press a key ");
  EXPECT_NE(shot(1).RowText(20).find("did not finish within 300 ms"), std::string::npos);
  EXPECT_EQ(interface_.screen().RowText(19), std::string(80, ' ')) << "cleared after the key";
}

}  // namespace
}  // namespace print::testing
