// Searching and stepping through the characters of a database, as the
// referee sees it on row 11 of the browse.
#include "browse/search_and_browse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browse/browse_search.h"
#include "characters/character_store.h"
#include "tests/browse/browse_fixture.h"
#include "ui/tones.h"

namespace browse::testing {
namespace {

const std::string kDown = K(ui::kDown), kUp = K(ui::kUp), kEnter = K(ui::kEnter);
const std::string kEsc = K(ui::kEsc), kSnapKey = K(kSnap);

// Each test starts with an empty open database, types the whole key script in advance and then
// runs the browse once or more; what the referee saw is read back from the snapshots in the order
// they were taken.
class SearchTest : public BrowseTest {
 protected:
  void SetUp() override { OpenDatabase(); }

  // Stores characters with the given levels (names L1, L2 …).
  void AddLevels(const std::vector<int>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      characters::CharacterRecord record = characters::NewCharacter();
      record.Name.Assign("L" + std::to_string(i + 1));
      record.Level = static_cast<std::uint8_t>(levels[i]);
      // In the empty database the first character gets record 1, so L1 is record 1 and Remove(1)
      // takes away L1.
      characters::CharacterStore(engine, database).Add(record);
    }
    Flush();
  }
  void Remove(std::int32_t number) {
    characters::CharacterStore store(engine, database);
    // The keys come from the record as stored, read before the delete, so that its index entries
    // can go along with it.
    store.Delete(number, characters::KeysOf(store.Read(number)));
    Flush();
  }
  // The row-11 texts of every snapshot.
  std::vector<std::string> Messages() const {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < snapshots.size(); ++i) shown.push_back(Message(i));
    return shown;
  }
};

TEST_F(SearchTest, NameWalkRunsOffTheEndAndStartsAgainAtTheFirstName) {
  AddStored("CARL");
  AddStored("BOB");
  AddStored("BOBBY");
  Flush();
  // The search lands on BOB, the first key beginning with BO. Stepping on is not limited to the
  // searched text: CARL follows BOBBY, then the end message, and one more step down starts again
  // at BOB.
  Type("n" + std::string("bo") + kEnter + kSnapKey);
  for (int i = 0; i < 4; ++i) Type(kDown + kSnapKey);
  Type("x" + kEsc + "q");  // other keys are ignored without a sound
  ASSERT_TRUE(Browse());
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_TRUE(ui.sound.sequences.empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{Name("BOB"), Name("BOBBY"), Name("CARL"),
                                                  Dotted(" End of Database "), Name("BOB")}));
  const ui::Screen& s = snapshots[0];
  // Column 39 lies within the three centred letters of BOB.
  EXPECT_EQ(s.At(39, 11).fg, ui::kYellow);
  EXPECT_EQ(s.At(39, 11).bg, ui::kBlue);
  // The dots fill the whole 30-column field, so the message colour already shows at its first
  // column, 25.
  EXPECT_EQ(snapshots[3].At(25, 11).fg, ui::kWhite);  // the end message
  // Bytes 0x19 and 0x18 are the down and up arrows of the code page. The position 22 counts from
  // 0, which puts the bar at column 23, in line with the second row below.
  EXPECT_EQ(SnapText(0, 1, 12, 80).find("[\x19]:Next  [\x18]:Prev  <E>dit   <V>iew"), 22u);
  EXPECT_EQ(SnapText(0, 23, 13, 35), "<S>earch  <D>elete  <P>rint  <Q>uit");
  EXPECT_EQ(s.At(23, 13).bg, ui::kMagenta);
  // Q clears rows 6–22 and leaves.
  EXPECT_EQ(Row(11), std::string(80, ' '));
}

TEST_F(SearchTest, PrevWalksBackAndReportsTheBeginning) {
  AddStored("ANNA");
  AddStored("BOB");
  Flush();
  // The mirror of the walk down: from BOB up to ANNA, then the beginning message, and one more
  // step up goes round to the last name, BOB.
  Type("n" + std::string("b") + kEnter + kUp + kSnapKey + kUp + kSnapKey + kUp + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  EXPECT_EQ(Messages(), (std::vector<std::string>{Name("ANNA"), Dotted(" Beginning of Database "),
                                                  Name("BOB")}));
}

TEST_F(SearchTest, NothingAtOrAfterTheTextThatBeginsWithItIsNotFound) {
  AddStored("BOB");
  AddStored("BOBBY");
  AddStored("CARL");
  Flush();
  // BOX sorts after BOB and BOBBY, so the first key at or after it is CARL, which does not begin
  // with BOX.
  Type("n" + std::string("box") + kEnter + kSnapKey + "n");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(Message(0), Dotted(" Player not found! "));
  EXPECT_EQ(SnapText(0, 25, 12, 30), Name("Search again? (Y/N)"));
  EXPECT_EQ(snapshots[0].At(25, 11).bg, ui::kBlue);
  EXPECT_EQ(snapshots[0].At(30, 12).fg, ui::kWhite);
  // The snapshot key is no answer: it chimed.
  EXPECT_EQ(ui.sound.sequences.back(), ui::Chime());
  // CARL was read and left in the record buffer.
  EXPECT_EQ(character.CurrentRecord.Name.Value(), "CARL");
  EXPECT_EQ(Row(11), std::string(80, ' '));
  EXPECT_GE(banners, 2);
}

TEST_F(SearchTest, SearchAgainAsksForAnotherTextOfTheSameType) {
  AddStored("Bob", "Elf");
  AddStored("Cleo", "Human");
  Flush();
  // After Y the next keys go straight into the text box, with no type menu between; a menu would
  // have taken the h of "hu" as a choice.
  Type("r" + std::string("dwarf") + kEnter + "y" + kSnapKey + "hu" + kEnter + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(SnapText(0, 1, 9, 80).find("Enter the RACE to search for:"), 25u);
  EXPECT_EQ(Message(1), Name("Cleo"));
}

TEST_F(SearchTest, RaceWalkReadsPastTheLastMatchBeforeTheEnd) {
  for (const char* race : {"Orc", "Orc", "Elf", "Orc", "Human", "Orc", "elf"}) {
    // Nothing is deleted yet, so the count plus one is also the record number: Rec3 is record 3.
    AddStored(std::string("Rec") + std::to_string(Records().size() + 1), race);
  }
  // This leaves ELF for records 3 and 7 and HUMAN for record 5. The race walk shows 3 and 7, then
  // reads 5, finds that HUMAN does not begin with EL and reports the end.
  for (std::int32_t gone : {1, 2, 4, 6}) Remove(gone);
  Type("r" + std::string("el") + kEnter + kSnapKey + kDown + kSnapKey + kDown + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{Name("Rec3"), Name("Rec7"), Dotted(" End of Database ")}));
  EXPECT_EQ(character.CurrentRecord.Name.Value(), "Rec5");  // HUMAN was read, no match
}

TEST_F(SearchTest, StatusTextStartsAsPcAndFindsPlayerCharactersOnly) {
  AddStored("Anna", "", "", "NPC");
  AddStored("Bert", "", "", "PC");
  AddStored("Cleo", "", "", "pc");
  Flush();
  // Enter alone accepts the PC already in the field. Anna's NPC does not begin with PC, and Cleo's
  // lower-case pc matches because keys are upper-cased.
  Type("s" + kSnapKey + kEnter + kSnapKey + kDown + kSnapKey + kDown + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 4u);
  EXPECT_EQ(SnapText(0, 25, 11, 2), "PC");
  EXPECT_EQ(snapshots[0].At(25, 11).bg, ui::kBlue);  // the entry field
  EXPECT_EQ(Message(1), Name("Bert"));
  EXPECT_EQ(Message(2), Name("Cleo"));
  EXPECT_EQ(Message(3), Dotted(" End of Database "));
  // The entry field's colour comes from shared prompt settings, so the search has to put the
  // default back for later prompts.
  EXPECT_EQ(ui.interface.settings().prompt.field_bg, ui::PromptSettings{}.field_bg);
}

TEST_F(SearchTest, SearchTextIsUpperCasedAndStrippedAndAnEmptyOneIsAskedAgain) {
  AddStored("Anna");
  AddStored("Bob");
  Flush();
  const struct {
    std::string typed;
    std::string shown;
  } cases[] = {
      {"  bo  ", "Bob"},
      {"   ", "Anna"},  // nothing left: every name begins with it
      {std::string(30, 'z'), ""},
  };
  for (const auto& c : cases) {
    snapshots.clear();
    // Cleared for each case, so that front() below is the tone of this case's empty entry.
    ui.sound.sequences.clear();
    // The first Enter is refused and the text box stays, so the typed text goes into the same box.
    // Three blanks are accepted although they strip down to nothing: only an entry without any
    // characters is refused.
    Type("n" + kEnter + c.typed + kEnter + kSnapKey + (c.shown.empty() ? "n" : "q"));
    ASSERT_TRUE(Browse()) << c.typed;
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(ui.sound.sequences.front(), ui::ErrorTone()) << "the empty entry";
    EXPECT_EQ(Message(0), c.shown.empty() ? Dotted(" Player not found! ") : Name(c.shown))
        << c.typed;
  }
}

TEST_F(SearchTest, LettersTypedBeyondAsciiSearchAsTheirCodePageBytes) {
  AddStored("Zo\x89");  // Zoë: ë is byte 137
  AddStored("ZOE");
  Flush();
  // ZOË: the code page has no Ë, so that key is refused and ZO is searched;
  // it finds ZOE, whose E (69) comes before ë (137).
  ui.console.TypeText("\u00e6nzo\u00eb");  // æ (the byte of Alt-E) is no menu key
  Type(kEnter + kSnapKey + "s");
  ui.console.TypeText("nZO\u00cb");
  Type(kEnter + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(Message(0), Name("Zo\x89"));
  // This order needs keys compared as unsigned bytes: as a signed char, byte 137 would be -119 and
  // would sort before the E.
  EXPECT_EQ(Message(1), Name("ZOE"));
}

TEST_F(SearchTest, LevelEqualWalkAndItsEnds) {
  AddLevels({3, 1, 3, 3, 2});
  // Levels are matched record by record, so the three characters of level 3 come up in record
  // order: 1, 3, 4.
  Type("l" + std::string("3") + kEnter + "e" + kSnapKey);
  // Each end message stands one step beyond the last match, and turning round there returns to
  // that match: L4 after the end, L1 after the beginning. The level walk's messages carry an
  // exclamation mark that those of the name and race walks lack.
  for (const std::string& step : {kDown, kDown, kDown, kUp, kUp, kUp, kUp, kDown}) {
    Type(step + kSnapKey);
  }
  Type("q");
  ASSERT_TRUE(Browse());
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{Name("L1"), Name("L3"), Name("L4"),
                                      Dotted(" End of Database! "), Name("L4"), Name("L3"),
                                      Name("L1"), Dotted(" Beginning of Database! "), Name("L1")}));
}

TEST_F(SearchTest, LevelModesAndNumbers) {
  // Record 1 is deleted, leaving L2 at level 1 and L3 at level 7. The first live record that fits
  // is shown: "2" with g passes over L2 and finds L3, while "abc" counts as 0, so g accepts L2 and
  // l finds nobody.
  AddLevels({3, 1, 7});
  Remove(1);
  const struct {
    std::string text;
    char mode;
    std::string found;  // empty: not found
  } cases[] = {
      {"7", 'e', "L3"},   {"2", 'g', "L3"},  {"2", 'l', "L2"},     {"abc", 'l', ""},
      {"abc", 'g', "L2"}, {"-5", 'g', "L2"}, {"99999", 'l', "L2"}, {"99999", 'g', ""},
      {"3", 'e', ""},  // only the deleted record has level 3
  };
  for (const auto& c : cases) {
    snapshots.clear();
    // The x is no mode letter and is passed over, so the letter after it still makes the choice.
    Type("l" + c.text + kEnter + "x" + std::string(1, c.mode) + kSnapKey +
         (c.found.empty() ? "n" : "q"));
    ASSERT_TRUE(Browse()) << c.text << c.mode;
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(Message(0), c.found.empty() ? Dotted(" Player not found! ") : Name(c.found))
        << c.text << " " << c.mode;
    if (c.found.empty()) {
      // The level search reports on magenta, where the name search has the same message on blue.
      EXPECT_EQ(snapshots[0].At(30, 11).bg, ui::kMagenta);
    }
  }
}

// The whole text has to be a number, or it counts as 0: "12x" gives 0 and not 12. Large values are
// not cut to the range of a stored level.
TEST(LevelNumberTest, DecimalIntegersOnly) {
  const struct {
    const char* text;
    std::int64_t n;
  } cases[] = {{"12", 12}, {"+7", 7}, {"-5", -5},      {"abc", 0},
               {"12x", 0}, {"", 0},   {"99999", 99999}};
  for (const auto& c : cases) EXPECT_EQ(LevelNumber(c.text), c.n) << c.text;
}

TEST_F(SearchTest, LevelSearchWithoutLiveRecordsFindsNobody) {
  // Level 0 with "greater than or equal" accepts any level, so only the lack of a live record can
  // lead to the message. The second pass has a record slot in the file, but a freed one, which the
  // search must pass over.
  for (bool deleted_only : {false, true}) {
    if (deleted_only) {
      AddLevels({0});
      Remove(1);
    }
    snapshots.clear();
    Type("l" + std::string("0") + kEnter + "g" + kSnapKey + "n");
    ASSERT_TRUE(Browse());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(Message(0), Dotted(" Player not found! ")) << deleted_only;
  }
}

TEST_F(SearchTest, TypeMenuRefusesOtherKeysAndEscLeaves) {
  Type("x" + kSnapKey + kEsc);
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 1u);
  // The x was typed first, so the first sound is its refusal.
  EXPECT_EQ(ui.sound.sequences.front(), ui::ErrorTone());
  EXPECT_EQ(SnapText(0, 49, 11, 22), "Select type of search:");
  // A single line with a T-piece at each end, dividing the menu from column 45 to column 75.
  EXPECT_EQ(SnapText(0, 45, 12, 31), "\xC3" + std::string(29, '\xC4') + "\xB4");
  EXPECT_EQ(SnapText(0, 51, 13, 19), "N - Name           ");
  EXPECT_EQ(SnapText(0, 51, 17, 19), "S - Status (PC/NPC)");
  EXPECT_EQ(SnapText(0, 53, 18, 14), " <ESC> - Quit ");
  EXPECT_EQ(snapshots[0].At(50, 11).fg, ui::kYellow);
  EXPECT_EQ(snapshots[0].At(51, 13).bg, ui::kRed);
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
}

TEST_F(SearchTest, EscAtTheTextGoesBackToTheTypeMenu) {
  AddStored("Anna");
  Flush();
  // Had Esc left the browse, the rest of the script would stay unread; had it kept the text box,
  // the n would have become part of the text.
  Type("c" + kEsc + "n" + "a" + kEnter + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  EXPECT_TRUE(ui.console.ScriptDone());
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(Message(0), Name("Anna"));
}

TEST_F(SearchTest, SearchAtTheCommandBarStartsANewSearchOfAnyType) {
  AddStored("Anna", "Human");
  AddStored("Bob", "Elf");
  Flush();
  Type("n" + std::string("a") + kEnter + "s" + kSnapKey + "r" + "el" + kEnter + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  EXPECT_TRUE(ui.console.ScriptDone());
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(SnapText(0, 49, 11, 22), "Select type of search:");
  EXPECT_EQ(Message(1), Name("Bob"));
}

TEST_F(SearchTest, WithoutADatabaseDecliningToChooseOneReturnsAtOnce) {
  characters::CloseDatabase(engine, database);
  // A marker: the browse clears this flag once it gets going, so finding it still set at the end
  // shows that it returned before that.
  flags.AddingCharacter = true;
  Type("n" + kEnter);
  ASSERT_TRUE(Browse());
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_EQ(banners, 0);  // no search type menu
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << y;
  EXPECT_TRUE(flags.AddingCharacter);  // nothing ran
}

// What the referee sees while typing a level and choosing how to compare.
TEST_F(SearchTest, LevelTextBoxAndModeWindow) {
  AddLevels({4});
  flags.AddingCharacter = true;  // left over from adding characters
  // The first snapshot catches the empty text box, the second the window with the three ways to
  // compare. Esc goes back from a text box, but in this window it is ignored like the x.
  Type("l" + kSnapKey + "4" + kEnter + kSnapKey + "x" + kEsc + "g" + "q");
  ASSERT_TRUE(Browse());
  EXPECT_FALSE(flags.AddingCharacter);  // the edit forms offer no pick lists
  ASSERT_EQ(snapshots.size(), 2u);
  const ui::Screen& box = snapshots[0];
  // The divider joins a single line to the double sides of the box and spans columns 15 to 65.
  EXPECT_EQ(SnapText(0, 15, 10, 51), "\xC7" + std::string(49, '\xC4') + "\xB6");
  EXPECT_EQ(box.At(15, 10).fg, ui::kWhite);
  EXPECT_EQ(box.At(65, 10).bg, ui::kMagenta);
  EXPECT_EQ(SnapText(0, 25, 9, 30), "Enter the LEVEL to search for:");
  EXPECT_EQ(box.At(25, 9).fg, ui::kLightCyan);
  EXPECT_EQ(box.At(25, 9).bg, ui::kMagenta);

  const ui::Screen& modes = snapshots[1];
  EXPECT_EQ(SnapText(1, 35, 11, 11), "SELECT ONE:");
  EXPECT_EQ(modes.At(35, 11).fg, ui::kYellow);
  EXPECT_EQ(modes.At(35, 11).bg, ui::kBlue);
  const char* const lines[] = {"G)reater than or equal to", "L)ess than or equal to", "E)qual to"};
  for (int i = 0; i < 3; ++i) {
    const int y = 13 + i;
    EXPECT_EQ(SnapText(1, 28, y, std::string(lines[i]).size()), lines[i]);
    EXPECT_EQ(modes.At(28, y).fg, ui::kYellow) << y;  // the letter to press
    EXPECT_EQ(modes.At(29, y).fg, ui::kWhite) << y;
    EXPECT_EQ(modes.At(29, y).bg, ui::kBlue) << y;
  }
  // x and Esc were no answer, and said nothing.
  EXPECT_TRUE(ui.sound.sequences.empty());
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
}

// E, V, D and P with no character in memory only say so.
TEST_F(SearchTest, CommandsWithoutACharacterAreRefused) {
  AddStored("ANNA");
  AddStored("BOB");
  Flush();
  // Two ways to have no character in memory: stepping past BOB to the end message, and deleting
  // ANNA, where the x ends the pause after the delete.
  const std::string after_end = "n" + std::string("a") + kEnter + kDown + kDown;
  const std::string after_delete = "n" + std::string("a") + kEnter + "dy" + "x";
  for (const std::string& before : {after_end, after_delete}) {
    for (char command : {'e', 'v', 'd', 'p'}) {
      Type(before + command);
      // The script runs out while the refusal waits, so its window is still on the screen for the
      // checks below. It has to be closed by hand before the next run.
      EXPECT_FALSE(Browse());  // the refusal waits for a key
      // The substring starts at column 40, so position 7 puts the text at column 47.
      EXPECT_EQ(Row(9).substr(39, 39).find("No player name in memory."), 7u) << command;
      EXPECT_EQ(Row(10).substr(39, 39).find("Please select one."), 10u);
      EXPECT_EQ(Row(11).substr(39, 39).find(" [ Press any key ] "), 10u);
      EXPECT_EQ(ui.screen().At(48, 9).bg, ui::kRed);
      EXPECT_EQ(ui.screen().At(50, 10).fg, ui::kYellow);
      EXPECT_EQ(ui.screen().At(52, 11).fg, ui::kWhite);
      while (ui.interface.OpenWindows() > 0) ui.interface.CloseWindow();
      if (before == after_delete) {
        // ANNA was deleted by this round's script, and the next command's script searches for her
        // again, so she is stored anew.
        characters::CharacterRecord anna = characters::NewCharacter();
        anna.Name.Assign("ANNA");
        characters::CharacterStore(engine, database).Add(anna);
        Flush();
      }
    }
  }
  // After the repeated deletes and adds, the index files must still hold just the keys of the live
  // records.
  ExpectFilesAgree();
}

}  // namespace
}  // namespace browse::testing
