#include "characters/select_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/characters/database_fixture.h"
#include "ui/keys.h"

namespace characters::testing {
namespace {

const std::string kCreateQuestion = " File does not exist. Create it? ";
const std::string kChooseQuestion = " No database selected.  Choose one now? ";

class SelectDatabaseTest : public DatabaseTest {
 protected:
  void MakeDatabase(const std::string& name) {
    ASSERT_TRUE(OpenDatabase(ui.term, engine_, database_, name));
    CloseDatabase(engine_, database_);
  }
  bool Contains(const std::string& row, const std::string& text) {
    return row.find(text) != std::string::npos;
  }
  std::string Absolute(const std::string& name) { return directory_ + "/" + name; }
};

TEST_F(SelectDatabaseTest, DrawsTheNameScreen) {
  ui.console.Type("\x1b");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_EQ(ShownRow(9).substr(21, 23), "Enter name of database:");
  EXPECT_EQ(ShownRow(9).substr(54, 4), ".DAT");  // columns 55–58
  EXPECT_EQ(ui.console.shown().cursor().x, 47);  // the field
  EXPECT_TRUE(Contains(ShownRow(11), "Wildcards (* and ?) permitted"));
  EXPECT_TRUE(Contains(ShownRow(13), "NOTE: Press <Enter> to show a"));
  EXPECT_TRUE(Contains(ShownRow(14), "       list of all databases.  "));
  EXPECT_EQ(ui.console.shown().At(5, 7).ch, 201);  // double border, white on blue
  EXPECT_EQ(ui.console.shown().At(22, 9).bg, ui::kBlue);
  // Afterwards the work area is blank.
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
}

TEST_F(SelectDatabaseTest, EscClosesTheOpenDatabaseAndLeavesNoneOpen) {
  ASSERT_TRUE(OpenDatabase(ui.term, engine_, database_, "CAMP.DAT"));
  ui.console.Type("\x1b");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  EXPECT_FALSE(database_.CharacterFile.IsOpen());
  EXPECT_FALSE(database_.NameIndex.file.IsOpen());
}

TEST_F(SelectDatabaseTest, ANewNameIsCreatedAfterYes) {
  ui.console.Type("camp\r");  // typed in lower case, upper-cased by the field
  ui.console.Type("\r");      // "Y" is preset
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "CAMP.DAT");
  EXPECT_EQ(Files().size(), 5u);
  // The last screen shown is the wait box under the question.
  const char box_top[] = "\xDA\xC4\xC4";
  EXPECT_EQ(ShownRow(11).find(box_top), 23u);
  EXPECT_EQ(ShownRow(12).substr(23, 33), "\xB3 Creating files.  Please wait. \xB3");
}

TEST_F(SelectDatabaseTest, TheQuestionIsAskedAndNoLeavesNothing) {
  ui.console.Type("camp\rN\r");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SelectDatabaseTest, EscAtTheQuestionCreatesNothing) {
  ui.console.Type("camp\r\x1b");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_TRUE(Files().empty());
}

TEST_F(SelectDatabaseTest, AnExistingNameOpensAtOnceWhateverExtensionOrCase) {
  MakeDatabase("CAMP.DAT");
  for (const std::string& name : Files()) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    std::filesystem::rename(name, lower);
  }
  ui.console.Type("camp.xyz\r");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "CAMP.DAT");
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_FALSE(Contains(ShownRow(20), kCreateQuestion));
  EXPECT_EQ(Files().size(), 5u);
}

TEST_F(SelectDatabaseTest, TheNameFieldTakesEightCharacters) {
  ui.console.Type("abcdefghij\r\r");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_EQ(database_.DatabaseName, "ABCDEFGH.DAT");
}

TEST_F(SelectDatabaseTest, EmptyNameListsEveryDatabase) {
  MakeDatabase("BETA.DAT");
  MakeDatabase("ALPHA.DAT");
  ui.console.Type("\r");  // the chooser, sorted by name
  ui.console.Type("\r");  // the first: ALPHA
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, Absolute("ALPHA.DAT"));
  EXPECT_EQ(database_.IndexFileNames[3], Absolute("ALPHA.SDX"));
}

TEST_F(SelectDatabaseTest, AWildcardListsTheMatchingDatabases) {
  MakeDatabase("ALPHA.DAT");
  MakeDatabase("BETA.DAT");
  ui.console.Type("b*\r\r");
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_EQ(database_.DatabaseName, Absolute("BETA.DAT"));
}

TEST_F(SelectDatabaseTest, AChooserLeftWithoutAFileAsksAgain) {
  MakeDatabase("ALPHA.DAT");
  ui.console.Type("\r\x1b");  // chooser left
  ui.console.Type("z*\r");    // nothing matches
  ui.console.Type("\x1b");    // the name prompt again: leave
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_FALSE(database_.DatabaseOpen);
  EXPECT_EQ(database_.DatabaseName, "");
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SelectDatabaseTest, ADirectoryAloneListsItsDatabases) {
  std::filesystem::create_directory("sub");
  ASSERT_TRUE(OpenDatabase(ui.term, engine_, database_, "sub/INNER.DAT"));
  CloseDatabase(engine_, database_);
  ui.console.Type("sub/\r\r");  // upper-cased as typed: SUB/
  SelectDatabase(ui.term, engine_, database_);
  EXPECT_EQ(database_.DatabaseName, Absolute("sub/INNER.DAT"));
}

TEST_F(SelectDatabaseTest, TheGuardRepeatsUntilADatabaseIsOpenOrNo) {
  ui.console.Type("\r\x1b");  // Y, then Esc at the name
  ui.console.Type("N\r");     // asked again: N
  EXPECT_FALSE(EnsureDatabaseOpen(ui.term, engine_, database_));
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_TRUE(Contains(ShownRow(12), kChooseQuestion));

  ui.console.Type("\rcamp\r\r");  // Y, a new name, Y
  EXPECT_TRUE(EnsureDatabaseOpen(ui.term, engine_, database_));
  EXPECT_TRUE(database_.DatabaseOpen);
  EXPECT_TRUE(EnsureDatabaseOpen(ui.term, engine_, database_));  // open: no question
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SelectDatabaseTest, TheGuardAsksAgainAfterTheDataFileError) {
  faulty_.RefuseCreate("CAMP.DAT");
  ui.console.Type("\rcamp\r\r");  // Y, a new name, Y to create
  ui.console.Type("x");           // the error window
  ui.console.Type("N\r");         // asked again: N
  EXPECT_FALSE(EnsureDatabaseOpen(ui.term, engine_, database_));
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace characters::testing
