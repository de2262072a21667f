/*
 * Drives the database prompt with scripted keys and checks the screen, the database state and the
 * files on disk. Type queues the keys that SelectDatabase and EnsureDatabaseOpen will read, and
 * ScriptDone tells whether all were used, which shows how many questions were asked. A typed name
 * either opens a database, leads to a question about creating one, or brings up a chooser when it
 * is empty, has a wildcard or is a bare directory. EnsureDatabaseOpen wraps that prompt in a
 * question that repeats until a database is open or the answer is no.
 */
#include "opening/select_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/characters/database_fixture.h"
#include "ui/keys.h"

namespace characters::testing {
namespace {

using opening::EnsureDatabaseOpen;
using opening::SelectDatabase;

const std::string kCreateQuestion = " File does not exist. Create it? ";
const std::string kChooseQuestion = " No database selected.  Choose one now? ";

class SelectDatabaseTest : public DatabaseTest {
 protected:
  // Leaves the files of a database on disk with none open, since opening a name that does not
  // exist creates it. A failed ASSERT_TRUE here ends this helper but not the test that called it.
  void MakeDatabase(const std::string& name) {
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, name));
    CloseDatabase(engine_, database_);
  }
  bool Contains(const std::string& row, const std::string& text) {
    return row.find(text) != std::string::npos;
  }
  // A name picked in the chooser comes back as a full path, while a typed name is kept relative,
  // so tests of the chooser compare with this.
  std::string Absolute(const std::string& name) { return directory_.File(name); }
};

TEST_F(SelectDatabaseTest, DrawsTheNameScreen) {
  ui.console.Type("\x1b");
  SelectDatabase(ui.interface, engine_, database_);
  const std::string double_line(69, '\xCD');
  const ShownText texts[] = {
      {5, 7, "\xC9" + double_line + "\xBB", ui::kWhite, ui::kBlue},
      {5, 15, "\xC8" + double_line + "\xBC", ui::kWhite, ui::kBlue},
      {22, 9, "Enter name of database:  ", ui::kWhite, ui::kBlue},
      {55, 9, ".DAT", ui::kWhite, ui::kBlue},
      {26, 11, "Wildcards (* and ?) permitted", ui::kLightCyan, ui::kBlue},
      {26, 13, "NOTE: Press <Enter> to show a", ui::kLightCyan, ui::kBlue},
      {25, 14, "       list of all databases.  ", ui::kLightCyan, ui::kBlue},
  };
  for (const ShownText& text : texts) ExpectShown(text);
  // The prompt starts in column 22 and is 25 characters long, so the field begins at 47; its eight
  // places end just before ".DAT" in column 55.
  EXPECT_EQ(ui.console.shown().cursor().x, 47);  // the field
  EXPECT_EQ(ui.console.shown().cursor().y, 9);
}

TEST_F(SelectDatabaseTest, EscClosesTheOpenDatabaseAndLeavesNoneOpen) {
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
  ui.console.Type("\x1b");
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  EXPECT_FALSE(database_.CharacterFile.IsOpen());
  EXPECT_FALSE(database_.NameIndex.File.IsOpen());
  // The work area is left blank, yellow on black.
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
  EXPECT_EQ(ui.screen().At(1, 6).fg, ui::kYellow);
}

TEST_F(SelectDatabaseTest, ANewNameIsCreatedAfterYes) {
  ui.console.Type("camp\r");  // typed in lower case, upper-cased by the field
  ui.console.Type("\r");      // "Y" is preset
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "CAMP.DAT");
  EXPECT_EQ(Files().size(), 6u);  // the five and the change marker
  // The last screen shown is the wait box, centred, white on black.
  const std::string single_line(31, '\xC4');
  // The box is 33 columns wide with its borders, which leaves 23 blank columns to its left on a
  // screen of 80, hence column 24.
  const ShownText box[] = {
      {24, 11, "\xDA" + single_line + "\xBF", ui::kWhite, ui::kBlack},
      {24, 12, "\xB3 Creating files.  Please wait. \xB3", ui::kWhite, ui::kBlack},
      {24, 13, "\xC0" + single_line + "\xD9", ui::kWhite, ui::kBlack},
  };
  for (const ShownText& row : box) ExpectShown(row);
}

TEST_F(SelectDatabaseTest, TheQuestionIsAskedAndNoLeavesNothing) {
  ui.console.Type("camp\rN\r");
  SelectDatabase(ui.interface, engine_, database_);
  // ShownRow still has the question although Row, checked next, is already blank: the first gives
  // the last screen shown, the second the present one. Index 21 in the string is screen column 22.
  EXPECT_EQ(ShownRow(20).substr(21, kCreateQuestion.size()), kCreateQuestion);
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
  // The cleared area is white after a refusal, but yellow when the name prompt itself is left with
  // Esc.
  EXPECT_EQ(ui.screen().At(80, 25).fg, ui::kWhite);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SelectDatabaseTest, EscAtTheQuestionCreatesNothing) {
  ui.console.Type("camp\r\x1b");
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_TRUE(Files().empty());
}

TEST_F(SelectDatabaseTest, AnExistingNameOpensAtOnceWhateverExtensionOrCase) {
  MakeDatabase("CAMP.DAT");
  // The files now differ in case from the name the prompt builds, so the open succeeds only if the
  // lookup ignores case. A miss would ask the question, or leave a second set of files and a count
  // above six.
  RenameFilesToLowerCase();
  ui.console.Type("camp.xyz\r");
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "CAMP.DAT");
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_FALSE(Contains(ShownRow(20), kCreateQuestion));
  EXPECT_EQ(Files().size(), 6u);  // the five and the change marker
}

TEST_F(SelectDatabaseTest, TheNameFieldTakesEightCharacters) {
  // The field drops "ij", the ninth and tenth letters. The first Enter ends the name and the
  // second accepts the preset Y.
  ui.console.Type("abcdefghij\r\r");
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_EQ(database_.DatabaseName, "ABCDEFGH.DAT");
}

TEST_F(SelectDatabaseTest, EmptyNameListsEveryDatabase) {
  // BETA is made first, so ALPHA at the top of the chooser cannot come from the order of creation.
  MakeDatabase("BETA.DAT");
  MakeDatabase("ALPHA.DAT");
  ui.console.Type("\r");  // the chooser, sorted by name
  ui.console.Type("\r");  // the first: ALPHA
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, Absolute("ALPHA.DAT"));
  // The index names are built from the chosen full path, not from the empty text that was typed.
  EXPECT_EQ(database_.IndexFileNames[3], Absolute("ALPHA.SDX"));
}

TEST_F(SelectDatabaseTest, AWildcardListsTheMatchingDatabases) {
  MakeDatabase("ALPHA.DAT");
  MakeDatabase("BETA.DAT");
  // The second Enter is needed because the chooser opens even when a single database matches.
  ui.console.Type("b*\r\r");
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_EQ(database_.DatabaseName, Absolute("BETA.DAT"));
}

TEST_F(SelectDatabaseTest, AChooserLeftWithoutAFileAsksAgain) {
  MakeDatabase("ALPHA.DAT");
  // Neither leaving the chooser nor a pattern without a match ends SelectDatabase; both return to
  // the name prompt, and Esc there is what gets out.
  ui.console.Type("\r\x1b");  // chooser left
  ui.console.Type("z*\r");    // nothing matches
  ui.console.Type("\x1b");    // the name prompt again: leave
  SelectDatabase(ui.interface, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SelectDatabaseTest, ADirectoryAloneListsItsDatabases) {
  std::filesystem::create_directory("sub");
  ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "sub/INNER.DAT"));
  CloseDatabase(engine_, database_);
  ui.console.Type("sub/\r\r");  // upper-cased as typed: SUB/
  SelectDatabase(ui.interface, engine_, database_);
  // The typed SUB/ finds the directory sub, and the resulting path has the spelling found on disk.
  EXPECT_EQ(database_.DatabaseName, Absolute("sub/INNER.DAT"));
}

TEST_F(SelectDatabaseTest, TheGuardRepeatsUntilADatabaseIsOpenOrNo) {
  ui.console.Type("\r\x1b");  // Y, then Esc at the name
  ui.console.Type("N\r");     // asked again: N
  EXPECT_FALSE(EnsureDatabaseOpen(ui.interface, engine_, database_));
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_EQ(ShownRow(12).substr(18, kChooseQuestion.size()), kChooseQuestion);

  ui.console.Type("\rcamp\r\r");  // Y, a new name, Y
  EXPECT_TRUE(EnsureDatabaseOpen(ui.interface, engine_, database_));
  EXPECT_TRUE(database_.DatabaseOpen);
  // The script is used up by now, so a question here would find no key waiting for it.
  EXPECT_TRUE(EnsureDatabaseOpen(ui.interface, engine_, database_));  // open: no question
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SelectDatabaseTest, TheGuardAsksAgainAfterTheDataFileError) {
  // The refused data file makes creation fail after the user has agreed to it. The guard must then
  // ask again instead of reporting an open database, and no index files may stay behind.
  faulty_.RefuseCreate("CAMP.DAT");
  ui.console.Type("\rcamp\r\r");  // Y, a new name, Y to create
  ui.console.Type("x");           // the error window
  ui.console.Type("N\r");         // asked again: N
  EXPECT_FALSE(EnsureDatabaseOpen(ui.interface, engine_, database_));
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace characters::testing
