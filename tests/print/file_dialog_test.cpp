// The print file's name, the overwrite question and writing the file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "print/print_file_name.h"
#include "testing/faulty_file_system.h"
#include "tests/print/print_fixture.h"

namespace print::testing {
namespace {

namespace fs = std::filesystem;

// A name has one to eight characters out of capitals, digits and certain signs. Lower case is
// refused, so typed text has to be put in capitals before this check, as the file window does.
TEST(PrintFileName, AllowedCharactersOnly) {
  const struct {
    std::string name;
    bool allowed;
  } cases[] = {
      {"BOB", true},      {"A", true},        {"ABCDEFGH", true}, {"ABCDEFGHI", false},
      {"", false},        {"0123!#$%", true}, {"&()-^_{}", true}, {"@`", true},
      {"bob", false},     {"BOB X", false},   {" BOB", false},    {"BOB.TXT", false},
      {"O'BRIEN", false}, {"A/B", false},     {"A*", false},      {"A~", false},
      {"\x82", false},    {"A\\B", false},    {"A+B", false},     {"A[B]", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPrintFileName(c.name), c.allowed) << c.name;
}

// The name is cut to eight characters first, then leading blanks are skipped and the word up to
// the next blank is put in capitals. "   Bob the Bold" becomes "   Bob t" and then "BOB"; eight
// leading blanks leave nothing. The byte \x82 passes through unchanged.
TEST(PrintFileName, OfferedFromTheFirstWordOfTheFirstEightCharacters) {
  const struct {
    std::string character_name;
    std::string offered;
  } cases[] = {
      {"Bob the Bold", "BOB"},
      {"Bartholomew the Unready of Esk", "BARTHOLO"},
      {"   Bob the Bold", "BOB"},  // blanks first
      {"        Zed", ""},         // nothing but blanks in the first eight
      {"Al", "AL"},
      {"O'Brien", "O'BRIEN"},  // offered, then refused by the check
      {"Ann Marie", "ANN"},
      {"Sir\x82tienne", "SIR\x82TIEN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OfferedFileName(c.character_name), c.offered) << c.character_name;
  }
}

characters::CharacterRecord Named(const std::string& name) {
  characters::CharacterRecord r = NearlyEmptyCharacter();
  r.Name.Assign(name);
  return r;
}

// Print returns an empty optional when nothing failed, so EXPECT_FALSE means success. The marker
// key takes its picture while the name window is open, and Enter then accepts the offered name.
TEST_F(PrintTest, FileWindowOffersTheNameBehindItsTitle) {
  EXPECT_FALSE(Print(Named("Bob the Bold"), kToFile + kSnap + "\r"));
  const ui::Screen& s = shot(0);
  EXPECT_EQ(TextAt(s, 35, 10, 11), " Filename: ");
  EXPECT_EQ(s.At(35, 10).fg, ui::kYellow);
  EXPECT_EQ(s.At(35, 10).bg, ui::kBlue);
  // The name is padded to its eight columns, 35 to 42, so the extension starts at column 43, whose
  // colour is checked next.
  EXPECT_EQ(TextAt(s, 35, 11, 12), "BOB     .PRN");
  EXPECT_EQ(s.At(43, 11).fg, ui::kWhite);
  EXPECT_EQ(TextAt(s, 33, 12, 1), "\xD4") << "single sides, double bottom";
  EXPECT_EQ(s.At(49, 13).bg, ui::kBlack) << "with a shadow";
  EXPECT_EQ(dir_.Listing(), "BOB.PRN");
}

// For "O'Brien", Enter submits the offered O'BRIEN, which the apostrophe spoils; the "o" typed
// next erases the name offered again, and "obrien" becomes OBRIEN.PRN. For the blank name, two
// Enters are refused in a row before "zed" is taken.
TEST_F(PrintTest, RefusedNamesAreAskedAgainWithTheNameOfferedAfresh) {
  const struct {
    std::string character_name;
    std::string typed;  // after Enter on the offered name where it is refused
    std::string file;
  } cases[] = {
      {"O'Brien", "\robrien\r", "OBRIEN.PRN"},
      {"        Zed", "\r\rzed\r", "ZED.PRN"},
      {"Bob",
       "a.b\r"
       "a b\r"
       "A+\r"
       "x`{}\r",
       "X`{}.PRN"},
  };
  for (const auto& c : cases) {
    // With the target gone, no overwrite question can use up the keys, and the file found
    // afterwards must come from this round.
    fs::remove_all(dir_.path() / c.file);
    // If a bad name were accepted, the keys after it would be left over, and Print itself would
    // report that.
    EXPECT_FALSE(Print(Named(c.character_name), kToFile + c.typed));
    EXPECT_TRUE(fs::exists(dir_.path() / c.file)) << c.character_name << ": " << dir_.Listing();
  }
}

// The first picture shows the typed text in capitals before Enter; the second, taken after the
// refusal, shows the offered name back in the same window.
TEST_F(PrintTest, RefusedNameKeepsTheWindowAndOffersTheNameAgain) {
  EXPECT_FALSE(Print(Named("Bob"), kToFile + "a.b" + kSnap + "\r" + kSnap + K(ui::kEsc)));
  EXPECT_EQ(TextAt(shot(0), 35, 11, 3), "A.B");
  EXPECT_EQ(TextAt(shot(1), 35, 11, 8), "BOB     ");
  EXPECT_EQ(TextAt(shot(1), 35, 10, 11), " Filename: ");
  EXPECT_EQ(dir_.Listing(), "");
}

TEST_F(PrintTest, EscAtTheNameWritesNothing) {
  EXPECT_FALSE(Print(FullCharacter(), kToFile + K(ui::kEsc)));
  EXPECT_EQ(dir_.Listing(), "");
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(interface_.screen().RowText(y), std::string(80, ' '));
}

TEST_F(PrintTest, EscInTheDestinationListReturnsAtOnce) {
  EXPECT_FALSE(Print(FullCharacter(), K(ui::kEsc)));
  EXPECT_EQ(dir_.Listing(), "");
  // The banner callback is counted here because Esc in the printer dialog does draw the banner,
  // while Esc in this list must not.
  EXPECT_EQ(banners_drawn_, 0);
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(interface_.screen().RowText(y), std::string(80, ' '));
}

TEST_F(PrintTest, DestinationListAsksWhereTheOutputGoes) {
  EXPECT_FALSE(Print(FullCharacter(), kSnap + K(ui::kEsc)));
  const ui::Screen& s = shot(0);
  EXPECT_EQ(TextAt(s, 33, 9, 15), "Output data to:");
  EXPECT_EQ(s.At(33, 9).fg, ui::kWhite);
  EXPECT_EQ(s.At(33, 9).bg, ui::kBlack);
  EXPECT_EQ(TextAt(s, 34, 11, 1), "\xDA") << "the list's corner";
  // Column 33 is blank on the row of the corner, so the box begins one column to the right of its
  // heading.
  EXPECT_EQ(TextAt(s, 33, 11, 1), " ");
  EXPECT_EQ(TextAt(s, 36, 12, 5), "LPT1:");
  EXPECT_EQ(TextAt(s, 36, 13, 4), "File");
}

// The Enter before the marker accepts the offered AL, and the marker pictures the question. In
// "n\r\r\r" the first Enter sends the no, the second accepts AL again, and the third takes the yes
// offered by the new question.
TEST_F(PrintTest, OverwriteQuestionYesNoEsc) {
  const std::string old = "old sheet\r\n";
  const std::string question = " File already exists.  Overwrite it? ";
  const struct {
    std::string answer;
    bool replaced;
  } cases[] = {
      {"\r", true},                  // yes is offered
      {"y\r", true},                 //
      {"n\r" + K(ui::kEsc), false},  // no: the name is asked again
      {"n\r\r\r", true},             // … and accepted the second time
      {K(ui::kEsc), false},          //
  };
  for (const auto& c : cases) {
    // An earlier round may have replaced the file, so the old text is put back every time.
    dir_.Write("AL.PRN", old);
    // One console serves all rounds and its pictures pile up, so the count before Print is the
    // index of this round's first picture.
    const int shots_before = shots();
    EXPECT_FALSE(Print(NearlyEmptyCharacter(), kToFile + "\r" + kSnap + c.answer));
    EXPECT_EQ(TextAt(shot(shots_before), 20, 11, 37), question);
    EXPECT_EQ(ReadBytes(dir_.path() / "AL.PRN") == old, !c.replaced) << c.answer;
    EXPECT_EQ(dir_.Listing(), "AL.PRN");
    if (!c.replaced) {  // left with Esc: the work area is cleared
      for (int y = 6; y <= 25; ++y) EXPECT_EQ(interface_.screen().RowText(y), std::string(80, ' '));
    }
  }
}

TEST_F(PrintTest, ExistingFileIsFoundWhateverItsCase) {
  dir_.Write("al.prn", "old");
  EXPECT_FALSE(Print(NearlyEmptyCharacter(), kToFile + "\r" + "\r"));
  EXPECT_EQ(dir_.Listing(), "al.prn");
  // Sizes are compared and not bytes, because the sheet carries the date and the clock here is not
  // set to that of the golden file.
  EXPECT_EQ(ReadBytes(dir_.path() / "al.prn").size(), GoldenFile("AL.PRN").size()) << "replaced";
}

TEST_F(PrintTest, ADirectoryIsAFailureAndStaysAsItWas) {
  fs::create_directory(dir_.path() / "AL.PRN");
  // Both Enters must be used up, so a directory of that name also raises the overwrite question;
  // the failure comes only after the yes.
  std::optional<PrintFileFailure> failure = Print(NearlyEmptyCharacter(), kToFile + "\r\r");
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, (PrintFileFailure{"AL.PRN", 5}));
  EXPECT_EQ(failure->Describe(), "Cannot write AL.PRN: File access denied");
  EXPECT_TRUE(fs::is_directory(dir_.path() / "AL.PRN"));
  EXPECT_EQ(dir_.Listing(), "AL.PRN");
}

TEST_F(PrintTest, AReadOnlyFileIsAFailureAndStaysAsItWas) {
  dir_.Write("BOB.PRN", "kept");
  // A POSIX rename asks for write permission on the directory and not on the file it replaces, so
  // the refusal has to come from a look at the file's own mode.
  chmod((dir_.path() / "BOB.PRN").c_str(), 0444);
  const std::optional<PrintFileFailure> failure = Print(Named("Bob"), kToFile + "\r\r");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, 5);
  EXPECT_EQ(ReadBytes(dir_.path() / "BOB.PRN"), "kept");
  EXPECT_EQ(dir_.Listing(), "BOB.PRN");
}

// A full disk, a failing sync, a file that may not be renamed into place.
TEST_F(PrintTest, WriteFailuresLeaveTheOldFileAndNoTemporaryFile) {
  const struct {
    os::IoKind kind;  // kAny: the rename into place is refused
    std::int16_t code;
  } cases[] = {{os::IoKind::kWrite, 101}, {os::IoKind::kSync, 101}, {os::IoKind::kAny, 5}};
  for (const auto& c : cases) {
    // The fixture's Print works on the plain file layer, so the sheet is printed here through a
    // context of its own, whose faults are wrapped around the same real directory. A new wrapper
    // per round starts the count of failures afresh.
    os::FaultyFileSystem faulty(files_);
    if (c.kind == os::IoKind::kAny) {
      faulty.RefuseRenameTo("AL.PRN");
    } else {
      faulty.FailNth(c.kind, 1);
    }
    PrintContext context{interface_, faulty, nullptr};
    dir_.Write("AL.PRN", "old");
    console_.Type(kToFile + "\r\r");
    const std::optional<PrintFileFailure> failure =
        PrintCharacterSheet(context, NearlyEmptyCharacter());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code, c.code);
    EXPECT_EQ(ReadBytes(dir_.path() / "AL.PRN"), "old");
    EXPECT_EQ(dir_.Listing(), "AL.PRN");
  }
}

}  // namespace
}  // namespace print::testing
