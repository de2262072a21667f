/*
 * Runs the whole add dialogue from scripted keys and then checks the stored records, the four
 * indexes, the screen and the flags. A script answers the generation question, fills and saves
 * four pages, with an experience question after the second, and finally answers whether to add
 * another character. The keys must come in exactly that order, since each question or form takes
 * its input from the same script. Some tests also look at snapshots taken in mid-dialogue or at
 * what remains after a simulated power loss.
 */
#include "sheet/add_characters.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "characters/character_keys.h"
#include "db/data_file.h"
#include "db/index_file.h"
#include "tests/sheet/sheet_fixture.h"

namespace sheet::testing {
namespace {

// Saving pages 2, 3 and 4 unchanged (and declining the experience update).
const std::string kSaveRest = K(ui::kF10) + "n" + K(ui::kF10) + K(ui::kF10);

// Each test starts with an open database; NoDatabaseTest below uses the base fixture to start
// without one.
class AddCharactersTest : public SheetTest {
 protected:
  void SetUp() override { OpenDatabase(); }
  // Names come in the order Records() delivers them, so a test can check both which characters
  // exist and their sequence.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& [number, record] : Records()) names.push_back(record.Name.Value());
    return names;
  }
};

// Eight downs lead from the race, field 3 of page 1, to the class, field 11. The first page raises
// the first letter of the name and race and all of "pc". The lone "n" between the later pages
// declines the experience update, and the last one declines another character.
TEST_F(AddCharactersTest, WithoutGenerationStoresWhatWasTypedWithItsFourKeys) {
  Type("n" + std::string("aragorn") + K(ui::kEnter) + "pc" + K(ui::kEnter) + "human" +
       K(ui::kDown, 8) + "Ranger" + K(ui::kF10) + "good" + K(ui::kF10) + "n" + K(ui::kF10) +
       "Sword" + K(ui::kF10) + "n");
  AddCharacters(context);
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  const characters::CharacterRecord& r = records[0].second;
  EXPECT_EQ(r.RecStatus, 0);
  EXPECT_EQ(r.Name.Value(), "Aragorn");
  EXPECT_EQ(r.PCStatus.Value(), "PC");
  EXPECT_EQ(r.Race.Value(), "Human");
  EXPECT_EQ(r.Class.Value(), "Ranger");
  EXPECT_EQ(r.Alignment.Value(), "Good");
  EXPECT_EQ(r.Weapons[0].Value(), "Sword");
  // Nothing was rolled, so the scores keep their blank values.
  EXPECT_EQ(r.Strength.Value(), "");
  EXPECT_EQ(r.Intelligence, 0);
  // A key is the upper-cased text paired with its record number; the record itself keeps the mixed
  // case.
  EXPECT_EQ(Keys(0), (std::vector<std::pair<std::string, std::int32_t>>{{"ARAGORN", 1}}));
  EXPECT_EQ(Keys(1), (std::vector<std::pair<std::string, std::int32_t>>{{"HUMAN", 1}}));
  EXPECT_EQ(Keys(2), (std::vector<std::pair<std::string, std::int32_t>>{{"RANGER", 1}}));
  EXPECT_EQ(Keys(3), (std::vector<std::pair<std::string, std::int32_t>>{{"PC", 1}}));
  EXPECT_FALSE(flags.AddingCharacter);
  EXPECT_GE(banners, 2);
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
  // A key left over would mean that the dialogue asked for less than the script supplies.
  EXPECT_TRUE(ui.console.ScriptDone());
}

// Two characters are added in one call, "y" leading to the second. Records and keys are read first
// as the reference, then compared with what AfterPowerLoss reports, so both the data and all four
// indexes must have been made durable.
TEST_F(AddCharactersTest, AddedCharactersSurviveAPowerLoss) {
  Type("n" + std::string("Al") + K(ui::kF10) + kSaveRest + "y" + "n" + "Bo" + K(ui::kF10) +
       kSaveRest + "n");
  AddCharacters(context);
  const RecordList records = Records();
  ASSERT_EQ(records.size(), 2u);
  const std::array<KeyList, characters::kIndexCount> keys = {Keys(0), Keys(1), Keys(2), Keys(3)};
  const DurableState durable = AfterPowerLoss();
  EXPECT_EQ(durable.records, records);
  EXPECT_EQ(durable.keys, keys);
}

// The first "y" asks for generation, the second accepts the first set of rolls. Strength is text
// of two places, and std::stoi skips the leading blank of a score below 10. Renown is not rolled
// and stays 0.
TEST_F(AddCharactersTest, GeneratedRollsAreStored) {
  Type("y" + std::string("y") + "Gen" + K(ui::kF10) + kSaveRest + "n");
  AddCharacters(context);
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  const characters::CharacterRecord& r = records[0].second;
  ASSERT_EQ(r.Strength.Value().size(), 2u);
  const int strength = std::stoi(r.Strength.Value());
  EXPECT_GE(strength, 8);
  EXPECT_LE(strength, 18);
  for (const std::uint8_t score : {r.Intelligence, r.Wisdom, r.Dexterity, r.Constitution,
                                   r.Charisma, r.Speed, r.Perception, r.Comeliness, r.Will}) {
    EXPECT_GE(score, 8);
    EXPECT_LE(score, 18);
  }
  EXPECT_EQ(r.Renown, 0);
  EXPECT_EQ(r.PCStatus.Value(), "NPC");
}

// The first character's type is changed to "p", so "NPC" on the second shows that the type was
// reset. The "x" is no answer to the question and is passed over before "Y". The snapshot, taken
// after generation is declined, would show "First" in the six columns if the old name were still
// there.
TEST_F(AddCharactersTest, AnotherCharacterStartsFromAFreshSheet) {
  Type("n" + std::string("First") + K(ui::kEnter) + "p" + K(ui::kF10) + kSaveRest + "x" + "Y" +
       "n" + K(kSnap) + "Second" + K(ui::kF10) + kSaveRest + "N");
  AddCharacters(context);
  EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(Records()[1].second.PCStatus.Value(), "NPC");
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 13, 3, 6), "      ");  // the name field starts empty
  ExpectIndexesInStep();
}

TEST_F(AddCharactersTest, AddAnotherQuestion) {
  Type("n" + std::string("Al") + K(ui::kF10) + kSaveRest + K(kSnap) + "n");
  AddCharacters(context);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 26, 11, 28), "Add another character? (Y/N)");
  EXPECT_EQ(snapshots[0].At(26, 11).bg, ui::kMagenta);
  EXPECT_FALSE(snapshots[0].cursor().visible);
}

// The four scripts press Esc on pages 1, 2, 3 and 4 in turn. Pages already saved with F10 must not
// reach the database either: nothing is stored until the last page is saved. The blank after Esc
// is taken by the dialogue too, as ScriptDone confirms.
TEST_F(AddCharactersTest, EscOnAnyPageAddsNothing) {
  const std::vector<std::string> scripts = {
      "n" + K(ui::kEsc) + " ",
      "n" + std::string("Al") + K(ui::kF10) + K(ui::kEsc) + " ",
      "n" + std::string("Al") + K(ui::kF10) + K(ui::kF10) + "n" + K(ui::kEsc) + " ",
      "n" + std::string("Al") + K(ui::kF10) + K(ui::kF10) + "n" + K(ui::kF10) + K(ui::kEsc) + " ",
  };
  for (const std::string& script : scripts) {
    Type(script);
    AddCharacters(context);
    EXPECT_TRUE(Records().empty());
    EXPECT_FALSE(flags.AddingCharacter);
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
    EXPECT_TRUE(ui.console.ScriptDone());
  }
  ExpectIndexesInStep();
  // The next add starts with a fresh sheet.
  Type("n" + std::string("Al") + K(ui::kF10) + kSaveRest + "n");
  AddCharacters(context);
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0].second.Race.Value(), "");
}

// Names are compared without regard to case, so "bOb" meets the stored "Bob". Answering "N" gives
// up the whole add.
TEST_F(AddCharactersTest, DuplicateNameNoAddsNothingAndYesKeepsTheValues) {
  AddStored("Bob", "Elf", "Thief", "PC");
  Type("n" + std::string("bOb") + K(ui::kEnter) + "N");
  AddCharacters(context);
  EXPECT_EQ(Names(), std::vector<std::string>{"Bob"});
  EXPECT_FALSE(flags.AddingCharacter);

  // After "y" the form goes on at the name field: "Carl" replaces "BOB", and the "PC" typed before
  // the clash survives.
  Type("n" + std::string("Zed") + K(ui::kEnter) + "pc" + K(ui::kUp) + "BOB" + K(ui::kEnter) + "y" +
       "Carl" + K(ui::kF10) + kSaveRest + "n");
  AddCharacters(context);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bob", "Carl"}));
  EXPECT_EQ(Records()[1].second.PCStatus.Value(), "PC");
  ExpectIndexesInStep();
}

// The race typed has 23 characters and the class 18; their keys end after 20 and 17, the widths of
// the two fields.
TEST_F(AddCharactersTest, LongRaceAndClassKeysAreCutAndUpperCased) {
  Type("n" + std::string("Al") + K(ui::kDown, 2) + "dwarf-kin of the north!" + K(ui::kDown, 8) +
       "fighter/mage/thief" + K(ui::kF10) + kSaveRest + "n");
  AddCharacters(context);
  EXPECT_EQ(Keys(1),
            (std::vector<std::pair<std::string, std::int32_t>>{{"DWARF-KIN OF THE NOR", 1}}));
  EXPECT_EQ(Keys(2), (std::vector<std::pair<std::string, std::int32_t>>{{"FIGHTER/MAGE/THIE", 1}}));
}

class NoDatabaseTest : public SheetTest {};

// Both scripted keys must be used up, and the call must return with the adding flag cleared and
// the screen blank.
TEST_F(NoDatabaseTest, DecliningToChooseADatabaseAddsNothing) {
  Type("n" + K(ui::kEnter));
  AddCharacters(context);
  EXPECT_FALSE(database.DatabaseOpen);
  EXPECT_FALSE(flags.AddingCharacter);
  EXPECT_TRUE(ui.console.ScriptDone());
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
}

}  // namespace
}  // namespace sheet::testing
