/*
 * Whole sessions of the note pad are played from key scripts, mostly on real files in a temporary
 * current directory. Keys are queued first, then ShowNotePad uses them up until it closes, and the
 * tests compare the saved files, the sounds and the screens caught by the F9 marker. The fixture
 * keeps its files, pad state and snapshots from one run to the next within a test, so shot numbers
 * go on counting. A saved pad has twenty lines of up to 60 columns, shown in rows 3 to 22 from
 * column 10. After each session the screen and the number of open windows should be what they were
 * before it.
 */
#include "tools/note_pad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "os/io_codes.h"
#include "os/posix_file_system.h"
#include "testing/faulty_file_system.h"
#include "testing/memory_file_system.h"
#include "tests/support/key_script.h"
#include "tests/support/scoped_env.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/file_size_limit.h"
#include "tests/tools/pad_texts.h"
#include "tests/tools/tool_fixture.h"
#include "ui/tones.h"

namespace tools {
namespace {

using os::testing::ScopedEnv;
using testing::NumberedLines;
using testing::PadText;
using testing::ToolFixture;
using ui::testing::K;
using ui::testing::TextAt;
using namespace std::string_literals;

const std::string kCtrlZ = K(ui::CtrlKey('Z')), kCtrlD = K(ui::CtrlKey('D')),
                  kCtrlF = K(ui::CtrlKey('F')), kEsc = K(ui::kEsc), kUp = K(ui::kUp),
                  kDown = K(ui::kDown), kAltC = K(ui::AltKey('C')), kAltA = K(ui::AltKey('A')),
                  kAltP = K(ui::AltKey('P'));

// The snapshot marker: F9 does nothing in the line editors or the chooser,
// and as any key it closes a help window or a message.
const std::string M = K(ui::kF9);

// Runs in a fresh current directory, over a busy screen with a block cursor,
// so that "restored exactly" has something to check.
class NotePadTest : public ::testing::Test {
 protected:
  // Each row gets its own letter, from 'b' in row 1 to 'z' in row 25, and changing colours, so a
  // row restored in the wrong place or with the wrong colours makes the comparison fail.
  NotePadTest() {
    for (int y = 1; y <= 25; ++y) {
      f_.screen().PutText(1, y, y % 16, (y + 5) % 8, std::string(80, static_cast<char>('a' + y)));
    }
    f_.screen().MoveCursor(21, 14);
    f_.screen().SetCursorShape(ui::CursorShape::kBlock);
    // The copy is taken last, once the cursor has been set as well; a test that changes the screen
    // later has to take it again.
    before_ = f_.screen();
  }
  NotePadResult Run(const std::string& keys) {
    f_.console.Type(keys);
    NotePadResult result = ShowNotePad(f_.interface, files_, pad_);
    // Keys left over mean that the pad closed earlier than the script expected, even if the files
    // happen to look right.
    EXPECT_TRUE(f_.console.ScriptDone());
    return result;
  }
  // Runs and expects the pad to close cleanly, leaving the screen as it was.
  void RunClean(const std::string& keys) {
    const NotePadResult result = Run(keys);
    // The streamed text is evaluated only when the expectation fails, so the error is dereferenced
    // only when there is one.
    EXPECT_FALSE(result.error) << result.error->Describe();
    EXPECT_EQ(f_.screen(), before_);
    EXPECT_EQ(f_.interface.OpenWindows(), 0);
  }

  // Members are built in this order and destroyed in reverse, so the directory is there before the
  // file system and the fixture, and outlasts both.
  os::testing::TempWorkingDirectory dir_;
  os::PosixFileSystem files_;
  ToolFixture f_;
  ui::Screen before_;
  NotePadState pad_;
};

TEST_F(NotePadTest, NewFileIsMadeOnlyWhenSaved) {
  RunClean("notes\ry" + std::string("first note") + kAltA + "y");
  EXPECT_EQ(dir_.Listing(), "");
  RunClean("notes\ry" + std::string("first note") + kEsc + "x" + "n" + "\r" + "second" + kCtrlZ);
  EXPECT_EQ(dir_.Read("NOTES.PAD"), PadText({"first note", "second"}));
  EXPECT_EQ(pad_.file_name, "NOTES.PAD");
}

TEST_F(NotePadTest, AnyKeyButYAtTheCreateQuestionAsksForTheNameAgain) {
  // The second marker is itself the key that is not "y": it takes the snapshot of the question and
  // turns it down. The "n" after it is therefore already the new name, typed into an empty field,
  // and gives N.PAD.
  RunClean("notes" + M + K(ui::kEnter) + M + "n" + "\r" + "y" + "x" + kCtrlZ);
  ASSERT_EQ(f_.shots(), 2);
  EXPECT_EQ(TextAt(f_.shot(1), 25, 5, 31), "File does not exist, create it?");
  EXPECT_EQ(dir_.Read("N.PAD"), PadText({"x"}));
}

// No "y" follows Esc in the script: nothing has been edited yet, so no question is asked.
TEST_F(NotePadTest, EscAtTheNameClosesThePadAtOnce) {
  RunClean("ab" + kEsc);
  EXPECT_EQ(dir_.Listing(), "");
  EXPECT_TRUE(pad_.file_name.empty());
}

TEST_F(NotePadTest, DrawsThePadAndItsLabels) {
  dir_.Write("CAMP.PAD", NumberedLines(3));
  // The three markers catch the name prompt, the open pad and the " Abort? " question, in that
  // order.
  RunClean(M + "camp\r" + M + kEsc + M + "y");
  ASSERT_EQ(f_.shots(), 3);
  const ui::Screen& ask = f_.shot(0);
  EXPECT_EQ(TextAt(ask, 27, 2, 27), " [ THE SAGEKEEP NOTE PAD ] ");
  EXPECT_EQ(ask.At(27, 2).fg, ui::kMagenta);
  EXPECT_EQ(TextAt(ask, 20, 5, 37), " Enter notepad filename:         .PAD");
  // The name field starts in column 45 in its editing colours; column 44 still belongs to the blue
  // window around it.
  EXPECT_EQ(ask.At(45, 5).bg, ui::kLightGrey);
  EXPECT_EQ(ask.At(44, 5).bg, ui::kBlue);
  EXPECT_EQ(ask.At(7, 3).bg, ui::kBlack);  // the pad's shadow
  const ui::Screen& editing = f_.shot(1);
  EXPECT_EQ(TextAt(editing, 10, 3, 7), "line 1 ");
  EXPECT_EQ(TextAt(editing, 10, 5, 6), "line 3");
  EXPECT_EQ(editing.At(10, 3).fg, ui::kBlue);
  EXPECT_EQ(editing.At(10, 3).bg, ui::kLightGrey);
  EXPECT_EQ(TextAt(editing, 10, 23, 15), " <F1> for HELP ");
  EXPECT_EQ(TextAt(editing, 56, 23, 10), " CAMP.PAD ");
  EXPECT_EQ(editing.At(56, 23).fg, ui::kMagenta);
  EXPECT_EQ(editing.cursor().x, 16);  // one past "line 1"
  EXPECT_EQ(editing.cursor().y, 3);
  EXPECT_EQ(editing.cursor().shape, ui::CursorShape::kNormal);
  const ui::Screen& abort = f_.shot(2);  // the marker is no answer: asked again
  EXPECT_EQ(TextAt(abort, 37, 4, 10), "\xB3 Abort? \xB3");
  EXPECT_EQ(abort.At(38, 4).fg, ui::kWhite);
  EXPECT_EQ(abort.At(38, 4).bg, ui::kRed);
  EXPECT_FALSE(abort.cursor().visible);
}

// Lines past the twentieth are dropped on saving, short files are filled up with empty lines, and
// a line of 70 characters is cut to 60. Bare newlines in the file that was read come out as the
// usual line ends.
TEST_F(NotePadTest, LongAndShortFilesAreSavedWithTwentyLines) {
  dir_.Write("LONG.PAD", NumberedLines(25));
  dir_.Write("SHORT.PAD", NumberedLines(3, "\n"));
  dir_.Write("WIDE.PAD", std::string(70, 'w') + "\r\n");
  RunClean("long\r" + kCtrlZ);
  EXPECT_EQ(dir_.Read("LONG.PAD"), NumberedLines(20));
  RunClean("short\r" + kCtrlZ);
  EXPECT_EQ(dir_.Read("SHORT.PAD"), PadText({"line 1", "line 2", "line 3"}));
  RunClean("wide\r" + kCtrlZ);
  EXPECT_EQ(dir_.Read("WIDE.PAD"), PadText({std::string(60, 'w')}));
}

TEST_F(NotePadTest, OddFilesOpenWithoutTrouble) {
  // The s suffix keeps the whole literal; without it the string would stop at the NUL. That byte
  // stays inside its line, while the 0x1A ends the text, so "gone" is not read.
  dir_.Write("ODD.PAD",
             "nul\0here\r\nz\x1A"
             "gone\r\n"s);
  RunClean("odd\r" + kCtrlZ);
  EXPECT_EQ(dir_.Read("ODD.PAD"), PadText({"nul\0here"s, "z"}));
}

// The name field turns the name into capitals, yet the existing file is found. The save goes back
// to the name on disk, so no second OLD.PAD appears beside it.
TEST_F(NotePadTest, AFileInLowerCaseIsFoundAndKept) {
  dir_.Write("old.pad", NumberedLines(1));
  RunClean("OLD\r" + std::string(" more") + kCtrlZ);
  EXPECT_EQ(dir_.Listing(), "old.pad");
  EXPECT_EQ(dir_.Read("old.pad"), PadText({"line 1 more"}));
}

TEST_F(NotePadTest, UpAndDownWrapAroundAndPagesJump) {
  RunClean("n\ry" + kUp + "last" + kDown + "first" + K(ui::kPgDn) + "!" + K(ui::kPgUp) + "?" +
           kDown + "two" + kCtrlZ);
  EXPECT_EQ(dir_.Read("N.PAD"),
            FormatPadText({"first?", "two", "", "", "", "", "", "", "", "",
                           "",       "",    "", "", "", "", "", "", "", "last!"}));
}

TEST_F(NotePadTest, CtrlDOnLineFiveMovesTheLinesBelowUp) {
  dir_.Write("N.PAD", NumberedLines(20));
  RunClean("n\r" + kDown + kDown + kDown + kDown + kCtrlD + M + kCtrlZ);
  PadLines expected;
  for (int i = 0; i < 19; ++i)
    expected[static_cast<std::size_t>(i)] = "line " + std::to_string(i < 4 ? i + 1 : i + 2);
  EXPECT_EQ(dir_.Read("N.PAD"), FormatPadText(expected));
  ASSERT_EQ(f_.shots(), 1);
  EXPECT_EQ(TextAt(f_.shot(0), 10, 7, 7), "line 6 ");
  EXPECT_EQ(TextAt(f_.shot(0), 10, 21, 8), "line 20 ");
  EXPECT_EQ(TextAt(f_.shot(0), 10, 22, 60), std::string(60, ' '));
  EXPECT_EQ(f_.shot(0).cursor().y, 7);  // the row stays
}

TEST_F(NotePadTest, AltCEmptiesTheLinesButTheFileChangesOnlyWhenSaved) {
  dir_.Write("N.PAD", NumberedLines(5));
  RunClean("n\r" + kDown + kAltC + M + kEsc + "y");
  EXPECT_EQ(dir_.Read("N.PAD"), NumberedLines(5));
  ASSERT_EQ(f_.shots(), 1);
  for (int row = 3; row <= 22; ++row)
    EXPECT_EQ(TextAt(f_.shot(0), 10, row, 60), std::string(60, ' '));
  EXPECT_EQ(f_.shot(0).cursor().y, 3);
  RunClean("n\r" + kAltC + "new" + kCtrlZ);
  EXPECT_EQ(dir_.Read("N.PAD"), PadText({"new"}));
}

// Builds a line of exactly 60 columns with the word against the right edge. The opening words take
// 33, so "dragon" gets 21 blanks before it and starts in column 55. The word may have at most 26
// letters if a blank is to remain; above 27 the unsigned subtraction would wrap round.
std::string LineEndingIn(const std::string& word) {
  std::string line = "the party rests at the inn of the";
  line += std::string(60 - line.size() - word.size(), ' ');
  return line + word;
}

TEST_F(NotePadTest, AWrappedWordMovesToAnEmptyLineBelow) {
  const std::string line = LineEndingIn("dragon");
  dir_.Write("N.PAD", PadText({line}));
  RunClean("n\r" + std::string("s!") + kCtrlZ);  // "dragos" wraps, "!" follows it
  EXPECT_EQ(dir_.Read("N.PAD"), PadText({line.substr(0, 54), "dragos!"}));
}

TEST_F(NotePadTest, AWrappedWordPushesTheLinesBelowDownWhenTheLastLineIsFree) {
  const std::string line = LineEndingIn("dragon");
  dir_.Write("N.PAD", PadText({line, "second", "third"}));
  RunClean("n\r" + std::string("s") + kCtrlZ);
  EXPECT_EQ(dir_.Read("N.PAD"), PadText({line.substr(0, 54), "dragos", "second", "third"}));
}

TEST_F(NotePadTest, AWrappedWordWithNowhereToGoStaysOnItsLine) {
  // A full pad: the word stays and the line is full.
  std::string full;
  full += LineEndingIn("dragon") + "\r\n";
  for (int i = 2; i <= 20; ++i) full += "line " + std::to_string(i) + "\r\n";
  dir_.Write("FULL.PAD", full);
  // "s" makes "dragos", which cannot move, so it stays and the error tone sounds. The cursor is
  // still on column 60, so "k" replaces the "s" and sounds the tone again.
  RunClean("full\r" + std::string("sk") + kCtrlZ);
  std::string expected = LineEndingIn("dragok") + "\r\n" + full.substr(full.find("line 2"));
  EXPECT_EQ(dir_.Read("FULL.PAD"), expected);
  ASSERT_EQ(f_.sound.sequences.size(), 2u);
  EXPECT_EQ(f_.sound.sequences[0], ui::ErrorTone());

  // The last line: nothing below it.
  f_.sound.sequences.clear();
  dir_.Write("LAST.PAD", PadText({"top"}));
  RunClean("last\r" + kUp + LineEndingIn("wyvern").substr(0, 59) + "n" + "x" + kCtrlZ);
  PadLines lines;
  lines[0] = "top";
  lines[19] = LineEndingIn("wyverx");
  EXPECT_EQ(dir_.Read("LAST.PAD"), FormatPadText(lines));
  EXPECT_EQ(f_.sound.sequences.size(), 2u);
}

TEST_F(NotePadTest, CtrlFSavesAndLoadsAnotherFile) {
  dir_.Write("A.PAD", PadText({"alpha"}));
  dir_.Write("B.PAD", PadText({"", "beta"}));
  // Ctrl-F writes A.PAD before asking for the next name, so "alpha!" is on disk although the final
  // Ctrl-Z saves only B.PAD. The "?" goes into the empty first line of the new file.
  RunClean("a\r" + std::string("!") + kCtrlF + M + "b\r" + M + "?" + kCtrlZ);
  EXPECT_EQ(dir_.Read("A.PAD"), PadText({"alpha!"}));
  EXPECT_EQ(dir_.Read("B.PAD"), PadText({"?", "beta"}));
  ASSERT_EQ(f_.shots(), 2);
  for (int row = 3; row <= 22; ++row) {
    if (row < 4 || row > 6) {  // the file question's window
      EXPECT_EQ(TextAt(f_.shot(0), 9, row, 63), std::string(63, ' '));
    }
  }
  EXPECT_EQ(TextAt(f_.shot(1), 56, 23, 14), "    B.PAD     ");
  EXPECT_EQ(TextAt(f_.shot(1), 10, 4, 4), "beta");
  EXPECT_EQ(f_.shot(1).cursor().y, 3);
}

TEST_F(NotePadTest, EscAfterCtrlFKeepsThePreviousFile) {
  dir_.Write("A.PAD", PadText({"alpha", "beta"}));
  RunClean("a\r" + kDown + "!" + kCtrlF + "zz" + kEsc + M + "?" + kCtrlZ);
  EXPECT_EQ(dir_.Read("A.PAD"), PadText({"alpha?", "beta!"}));
  ASSERT_EQ(f_.shots(), 1);
  EXPECT_EQ(TextAt(f_.shot(0), 10, 4, 5), "beta!");
  EXPECT_EQ(TextAt(f_.shot(0), 56, 23, 7), " A.PAD ");
  EXPECT_EQ(dir_.Listing(), "A.PAD");
}

TEST_F(NotePadTest, NamesThatAreNotPlainOpenTheChooser) {
  dir_.Write("ONLY.PAD", PadText({"chosen"}));
  dir_.Write("OTHER.TXT", "not a pad");
  // The dot makes "my.pad" a name that is not plain. Enter then takes the only pad in the list.
  RunClean("my.pad\r" + M + K(ui::kEnter) + "!" + kCtrlZ);
  EXPECT_EQ(dir_.Read("ONLY.PAD"), PadText({"chosen!"}));
  ASSERT_EQ(f_.shots(), 1);
  const ui::Screen& chooser = f_.shot(0);
  // The whole screen is searched, so the test does not depend on where the chooser puts its list.
  bool listed = false, other = false;
  for (int row = 1; row <= 25; ++row) {
    listed |= chooser.RowText(row).find("ONLY.PAD") != std::string::npos;
    other |= chooser.RowText(row).find("OTHER.TXT") != std::string::npos;
  }
  EXPECT_TRUE(listed);
  EXPECT_FALSE(other);
  // A file picked in the chooser is kept with its full path, whereas a typed name is kept as the
  // bare file name.
  EXPECT_EQ(pad_.file_name, (dir_.path() / "ONLY.PAD").string());

  // An empty name opens it too; leaving the chooser asks for the name again.
  RunClean("\r" + kEsc + M + kEsc);
  ASSERT_EQ(f_.shots(), 2);
  EXPECT_EQ(TextAt(f_.shot(1), 20, 5, 25), " Enter notepad filename: ");
}

TEST_F(NotePadTest, HelpListsTheKeysAndClosesOnAKey) {
  // The first marker is caught with the help open and closes it as any key would; the second shows
  // the pad again. That is why two windows are open at the first shot and one at the second.
  RunClean("n\ry" + K(ui::kF1) + M + M + kEsc + "y");
  ASSERT_EQ(f_.shots(), 2);
  const ui::Screen& help = f_.shot(0);
  EXPECT_EQ(TextAt(help, 34, 5, 12), "EDITING KEYS");
  EXPECT_EQ(help.At(34, 5).fg, ui::kYellow);
  EXPECT_EQ(help.At(11, 6).ch, 195);
  EXPECT_EQ(help.At(69, 6).ch, 180);
  EXPECT_EQ(help.At(12, 6).ch, 196);
  EXPECT_EQ(TextAt(help, 14, 7, 53), "Ctrl-BackSpace    : Delete word to right of cursor   ");
  EXPECT_EQ(TextAt(help, 14, 18, 49), "Ctrl-Z or <F10>   : End Input - Save changes/file");
  EXPECT_EQ(help.At(14, 18).fg, ui::kLightCyan);
  EXPECT_EQ(TextAt(help, 32, 20, 16), "Press any key...");
  EXPECT_FALSE(help.cursor().visible);
  EXPECT_EQ(f_.windows_at(0), 2);
  EXPECT_EQ(f_.windows_at(1), 1);
  EXPECT_TRUE(f_.shot(1).cursor().visible);
}

TEST_F(NotePadTest, AltPPrintsTheNameAnEmptyLineAndTwentyLines) {
  const std::string printed = dir_.File("printed.txt");
  // The print command gets the text on its standard input, so tee writes what a printer would
  // receive into a file. It overwrites that file on each run, so the later check sees only the
  // second print.
  ScopedEnv command("SAGEKEEP_PRINT_COMMAND", "tee " + printed);
  RunClean("notes\ry" + std::string("one") + kDown + kDown + "three" + kAltP + kEsc + "y");
  EXPECT_EQ(dir_.Read("printed.txt"), "NOTES.PAD\r\n\r\n" + FormatPadText({"one", "", "three"}));
  EXPECT_TRUE(f_.sound.sequences.empty());
  // The name is printed in capitals whatever its case on disk.
  dir_.Write("old.pad", PadText({"kept"}));
  RunClean("old\r" + kAltP + kEsc + "y");
  EXPECT_EQ(dir_.Read("printed.txt"), "OLD.PAD\r\n\r\n" + PadText({"kept"}));
}

// A command that cannot be started gives a chime and no message. The script proves it: "ok" goes
// straight into the pad, with no key spent on closing anything.
TEST_F(NotePadTest, APrinterNotReadyChimesAndPrintsNothing) {
  ScopedEnv command("SAGEKEEP_PRINT_COMMAND", dir_.File("no-such-printer"));
  RunClean("notes\ry" + kAltP + "ok" + kCtrlZ);
  ASSERT_EQ(f_.sound.sequences.size(), 1u);
  EXPECT_EQ(f_.sound.sequences[0], ui::Chime());
  EXPECT_EQ(dir_.Read("NOTES.PAD"), PadText({"ok"}));
}

// A key typed while the command ran is no answer to the failure: the
// message waits for a key typed once it is shown.
TEST_F(NotePadTest, AFailingPrintCommandIsShownAndThePadGoesOn) {
  // This command does start, but ends with a failure status, and that leads to a message instead
  // of the chime alone.
  ScopedEnv command("SAGEKEEP_PRINT_COMMAND", "false");
  f_.console.Type("notes\ry" + std::string("kept") + kAltP);
  // If this "z" closed the message, the marker would catch the pad without "Printing failed"; if
  // it reached the pad, it would turn up in the saved text.
  f_.console.TypeAhead("z");
  RunClean(M + "!" + kCtrlZ);
  ASSERT_EQ(f_.shots(), 1);
  bool shown = false;
  for (int row = 1; row <= 25; ++row)
    shown |= f_.shot(0).RowText(row).find("Printing failed") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(f_.sound.sequences.size(), 1u);
  EXPECT_EQ(dir_.Read("NOTES.PAD"), PadText({"kept!"}));
}

TEST_F(NotePadTest, AnUnreadablePadIsAReadErrorWithEverythingClosed) {
  // A directory with the pad's name is found as existing but cannot be read as a file, which
  // forces the read error without any special file system.
  std::filesystem::create_directory(dir_.path() / "DIR.PAD");
  const NotePadResult result = Run("dir\r");
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->operation, PadFileError::Operation::kRead);
  EXPECT_EQ(result.error->code, os::kAccessDenied);
  EXPECT_EQ(f_.screen(), before_);
  EXPECT_EQ(f_.interface.OpenWindows(), 0);
}

TEST_F(NotePadTest, AFailedSaveIsAWriteErrorAndKeepsTheOldFile) {
  dir_.Write("N.PAD", PadText({"old notes"}));
  NotePadResult result;
  {
    // The limit holds for the whole process, so it starts only after the old file has been
    // written, and the block ends it before the checks. The new first line alone has 22
    // characters, well over the 10 bytes allowed.
    const testing::ScopedFileSizeLimit full_disk(10);
    result = Run("n\r" + std::string(" and new ones") + kCtrlZ);
  }
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->operation, PadFileError::Operation::kWrite);
  EXPECT_EQ(dir_.Read("N.PAD"), PadText({"old notes"}));
  // A single entry shows that no partly written file is left beside the old one.
  EXPECT_EQ(dir_.Listing(), "N.PAD");
  EXPECT_EQ(f_.screen(), before_);
  EXPECT_EQ(f_.interface.OpenWindows(), 0);
}

TEST_F(NotePadTest, AWriteProtectedPadIsAWriteErrorAndStaysAsItWas) {
  dir_.Write("RO.PAD", PadText({"protected"}));
  // On POSIX, renaming over a file needs write permission on its directory, not on the file. A
  // save that ends in a rename would not be stopped by this mode alone, so the refusal has to come
  // from the pad's own side.
  ASSERT_EQ(::chmod(dir_.File("RO.PAD").c_str(), 0444), 0);
  const NotePadResult result = Run("ro\r" + std::string(" and more") + kCtrlZ);
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->operation, PadFileError::Operation::kWrite);
  EXPECT_EQ(result.error->code, os::kAccessDenied);
  EXPECT_EQ(dir_.Read("RO.PAD"), PadText({"protected"}));
  EXPECT_EQ(std::filesystem::status(dir_.path() / "RO.PAD").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
  EXPECT_EQ(dir_.Listing(), "RO.PAD");
  EXPECT_EQ(f_.screen(), before_);
  EXPECT_EQ(f_.interface.OpenWindows(), 0);
}

// On memory files: a save whose write or rename fails keeps the old pad.
TEST(NotePadOnMemoryFiles, AFailedSaveKeepsTheOldPadAndLeavesNoOtherFile) {
  // Each case sets up one fault. Lambdas without captures convert to the plain function pointer.
  const struct {
    const char* what;
    void (*arm)(os::FaultyFileSystem&);
  } cases[] = {
      {"write", [](os::FaultyFileSystem& f) { f.FailNth(os::IoKind::kWrite, 1); }},
      {"rename", [](os::FaultyFileSystem& f) { f.RefuseRenameTo("N.PAD"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    os::MemoryFileSystem memory;
    const std::string old_text = PadText({"old notes"});
    // The old pad is stored directly in the memory files, before the faulty layer is put on top,
    // so this write does not count as the first one that is to fail.
    memory.SetContents("N.PAD", {old_text.begin(), old_text.end()});
    os::FaultyFileSystem faulty(memory);
    c.arm(faulty);
    ToolFixture f;
    f.console.Type("n\r" + std::string(" and new ones") + kCtrlZ);
    NotePadState pad;
    const NotePadResult result = ShowNotePad(f.interface, faulty, pad);
    EXPECT_TRUE(f.console.ScriptDone());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->operation, PadFileError::Operation::kWrite);
    // The check reads the memory files underneath, past the layer with the faults.
    EXPECT_EQ(memory.Contents("N.PAD"),
              std::vector<std::uint8_t>(old_text.begin(), old_text.end()));
    EXPECT_EQ(memory.List(".").entries.size(), 1u);
    EXPECT_EQ(f.interface.OpenWindows(), 0);
  }
}

TEST_F(NotePadTest, HotKeysOpenAnotherPadOnTopUpToTheWindowLimit) {
  int opened = 0;
  // The hook sees the keys typed at the question but not those in the line editors, which is why
  // the script presses F6 only after Esc. The inner pad has its own state and takes its keys from
  // the same script, so the next Esc closes it and "y" answers the outer question.
  f_.interface.SetKeyHook([&](ui::Key& key) {
    if (key != ui::kF6) return;
    ++opened;
    NotePadState inner;
    const NotePadResult nested = ShowNotePad(f_.interface, files_, inner);
    EXPECT_FALSE(nested.error);
  });
  // F6 at the " Abort? " question: a second pad, left with Esc at its name.
  RunClean("a\ry" + std::string("outer") + kEsc + K(ui::kF6) + kEsc + "y");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(dir_.Listing(), "");

  // With 8 windows open the pad takes the 9th and the question the 10th:
  // F6 there is refused (one key dismisses the refusal) and nothing breaks.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(f_.interface.OpenWindow(1, 1, 3, 3, 1, 7, 1));
  // The eight windows have changed the screen, so the picture to return to is taken afresh.
  before_ = f_.screen();
  // The marker catches the refusal and dismisses it. "n" then answers the outer question and
  // Ctrl-Z saves, which shows that the outer pad still works.
  f_.console.Type("a\ry" + std::string("deep") + kEsc + K(ui::kF6) + M + "n" + kCtrlZ);
  EXPECT_FALSE(ShowNotePad(f_.interface, files_, pad_).error);
  EXPECT_TRUE(f_.console.ScriptDone());
  EXPECT_EQ(opened, 2);
  ASSERT_EQ(f_.shots(), 1);
  EXPECT_NE(f_.shot(0).RowText(25).find("Max Windows Exceeded"), std::string::npos);
  EXPECT_EQ(f_.screen(), before_);
  EXPECT_EQ(f_.interface.OpenWindows(), 8);
  EXPECT_EQ(dir_.Read("A.PAD"), PadText({"deep"}));
}

// A pad that gets no window is not an error to the caller; the result stays empty. The queued "x"
// is there for the refusal, which waits for a key.
TEST_F(NotePadTest, NoFreeWindowMeansNoPad) {
  for (int i = 0; i < ui::kMaxWindows; ++i)
    ASSERT_TRUE(f_.interface.OpenWindow(1, 1, 3, 3, 1, 7, 1));
  before_ = f_.screen();
  f_.console.Type("x");
  EXPECT_FALSE(ShowNotePad(f_.interface, files_, pad_).error);
  EXPECT_EQ(f_.screen(), before_);
  EXPECT_EQ(f_.interface.OpenWindows(), ui::kMaxWindows);
}

TEST_F(NotePadTest, MonochromePadIsWhiteOnLightGrey) {
  // This second fixture has its own screen and console, built without colour; only the files and
  // the pad state come from the test class. In colour the same cell is blue on light grey.
  ToolFixture mono(false);
  mono.console.Type("n\ry" + M + kEsc + "y");
  ShowNotePad(mono.interface, files_, pad_);
  ASSERT_EQ(mono.shots(), 1);
  EXPECT_EQ(mono.shot(0).At(10, 3).fg, ui::kWhite);
  EXPECT_EQ(mono.shot(0).At(10, 3).bg, ui::kLightGrey);
}

}  // namespace
}  // namespace tools
