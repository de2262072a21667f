// Characters added through the real program, typed into the four sheet
// pages, then read back from the data file and the four index files.
#include <gtest/gtest.h>

#include "characters/character_record.h"
#include "characters/database.h"
#include "tests/e2e/database_on_disk.h"
#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

constexpr char kMenuText[] = " Quit to DOS";  // capture-pane drops trailing blanks

class AddCharacterE2e : public ::testing::Test {
 protected:
  void SetUp() override { SAGEKEEP_REQUIRE_TMUX(); }

  // Starts the program and creates the database CAMP from the main menu.
  void StartWithNewDatabase() {
    ASSERT_TRUE(tmux.started());
    ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
    tmux.Type("g");
    ASSERT_TRUE(tmux.WaitForText("Enter name of database:")) << tmux.Screen();
    tmux.Type("camp");
    tmux.SendKeys("Enter");
    ASSERT_TRUE(tmux.WaitForText("File does not exist. Create it?")) << tmux.Screen();
    tmux.SendKeys("Enter");
    ASSERT_TRUE(tmux.WaitForText("Database:  CAMP.DAT")) << tmux.Screen();
  }

  // Answers the generation question of a new sheet.
  void StartSheet(bool generate) {
    ASSERT_TRUE(tmux.WaitForText("Do you want to automatically generate your character?"))
        << tmux.Screen();
    tmux.Type(generate ? "y" : "n");
  }

  // Waits until the form of `page` reads keys: each page drops type-ahead
  // when it starts.
  void WaitForPage(int page) {
    const std::string title = "[ Character Sheet - Page " + std::to_string(page) + " ]";
    ASSERT_TRUE(tmux.WaitUntil([&] {
      const std::string screen = tmux.Screen();
      return screen.find(title) != std::string::npos &&
             (page != 1 || (screen.find(" Edit Keys ") != std::string::npos &&
                            screen.find("Are these rolls okay?") == std::string::npos));
    })) << tmux.Screen();
  }

  // Types `entries` into the fields of `page`, each followed by Enter (the
  // next field), and saves the page with F10.
  void FillPage(int page, const std::vector<std::string>& entries) {
    WaitForPage(page);
    for (const std::string& entry : entries) {
      if (!entry.empty()) tmux.Type(entry);
      tmux.SendKeys("Enter");
    }
    tmux.SendKeys("F10");
  }

  void AnswerXpUpdate(bool update) {
    ASSERT_TRUE(tmux.WaitForText("Do you wish to wish to update XPs?")) << tmux.Screen();
    tmux.Type(update ? "y" : "n");
  }

  void AnswerAddAnother(bool another) {
    ASSERT_TRUE(tmux.WaitForText("Add another character? (Y/N)")) << tmux.Screen();
    tmux.Type(another ? "y" : "n");
  }

  void Quit() {
    ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
    tmux.Type("q");
    ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
    EXPECT_EQ(tmux.ExitStatus(), 0);
  }

  void ExpectIndexes(const IndexEntries (&expected)[characters::kIndexCount]) {
    for (int k = 0; k < characters::kIndexCount; ++k) {
      const characters::IndexDefinition& definition = characters::kIndexDefinitions[k];
      SCOPED_TRACE(std::string(definition.extension));
      EXPECT_EQ(disk.Walk(here.path() / ("CAMP" + std::string(definition.extension)), definition),
                expected[k]);
    }
  }

  TempDirectory here;
  TmuxSession tmux{here.path(), {"-S"}};
  EngineOnDisk disk;
};

TEST_F(AddCharacterE2e, TypedAndGeneratedCharactersAreStoredWithTheirFourKeys) {
  StartWithNewDatabase();
  tmux.Type("a");

  // Typed by hand: every page, the experience folded into the starting XP.
  StartSheet(/*generate=*/false);
  FillPage(1, {"Ivo the Bold", "pc",      "half-elf", "m",      "120", "silver", "grey",
               "5'9\"",        "140 lbs", "fair",     "Ranger", "7",   "5",      "+1",
               "+2",           "44",      "40",       "9",      "12",  "15"});
  FillPage(2, {"lawful good",
               "the vale",
               "noble",
               "Sune",
               "Tracking and woodcraft",
               "",
               "",
               "",
               "",
               "",
               "Infravision 60 ft",
               "",
               "Common, Elvish",
               "",
               "3",
               "250",
               "",
               "",
               "",
               "1000",
               "500",
               "",
               "",
               "10"});
  AnswerXpUpdate(true);
  FillPage(3, {"Longbow", "3", "Rope, 50 ft", "10"});
  FillPage(4, {"Long sword", "1d8"});
  AnswerAddAnother(true);

  // Generated: the rolls shown are the ones stored.
  StartSheet(/*generate=*/true);
  ASSERT_TRUE(tmux.WaitForText("Are these rolls okay?")) << tmux.Screen();
  const std::vector<std::string> rows = tmux.Rows();
  std::vector<std::string> rolls;  // Strength … Renown: columns 21-22 of rows 14-24
  for (int row = 14; row <= 24; ++row) {
    const std::string& text = rows[row - 1];  // the frame's line is several bytes long
    rolls.push_back(text.substr(text.find(':') + 2, 2));
  }
  tmux.Type("y");
  FillPage(1, {"mara"});
  FillPage(2, {});
  AnswerXpUpdate(false);
  FillPage(3, {});
  FillPage(4, {});
  AnswerAddAnother(false);
  Quit();

  const auto records = disk.Records(here.path() / "CAMP.DAT");
  ASSERT_EQ(records.size(), 2u);
  ASSERT_TRUE(records[0] && records[1]);

  characters::CharacterRecord ivo = characters::NewCharacter();
  ivo.Name.Assign("Ivo the Bold");
  ivo.PCStatus.Assign("PC");
  ivo.Race.Assign("Half-elf");  // first letters are capitals
  ivo.Sex.Assign("M");
  ivo.Age.Assign("120");
  ivo.Hair.Assign("Silver");
  ivo.Eyes.Assign("Grey");
  ivo.Height.Assign("5'9\"");
  ivo.Weight.Assign("140 lbs");
  ivo.Skin.Assign("Fair");
  ivo.Class.Assign("Ranger");
  ivo.Level = 7;
  ivo.ArmorClass.Assign("5");
  ivo.HitBonus.Assign("+1");
  ivo.DamageBonus.Assign("+2");
  ivo.MaxHitPoints = 44;
  ivo.TotalHitPoints = 40;
  ivo.Strength.Assign(" 9");  // one character gets a blank before it
  ivo.Saves[0].Assign("12");
  ivo.Intelligence = 15;
  ivo.Alignment.Assign("Lawful good");
  ivo.Origin.Assign("The vale");
  ivo.SocialStatus.Assign("Noble");
  ivo.Deity.Assign("Sune");
  ivo.Skills[0].Assign("Tracking and woodcraft");
  ivo.Vision.Assign("Infravision 60 ft");
  ivo.Languages[0].Assign("Common, Elvish");
  ivo.Money[0] = 3;
  ivo.Money[1] = 250;
  ivo.StartingXP = characters::Real48::From(1550);  // 1000 + 500 + 10 % of 500
  ivo.XPBonus = 10;
  ivo.Gear[0].Assign("Longbow");
  ivo.GearWeight[0] = 3;
  ivo.Gear[1].Assign("Rope, 50 ft");
  ivo.GearWeight[1] = 10;
  ivo.Weapons[0].Assign("Long sword");
  ivo.WeaponDamage[0].Assign("1d8");
  EXPECT_EQ(FieldValues(*records[0]), FieldValues(ivo));
  // The first record on disk, at the offsets of the record layout.
  const std::string bytes = FileBytes(here.path() / "CAMP.DAT").substr(3350, 3350);
  EXPECT_EQ(bytes.substr(0, 4), std::string(4, '\0'));
  EXPECT_EQ(bytes.substr(4, 13), "\x0CIvo the Bold");
  EXPECT_EQ(bytes.substr(206, 3), "\x02 9");
  EXPECT_EQ(
      bytes.substr(1004, 6),
      std::string(reinterpret_cast<const char*>(characters::Real48::From(1550).bytes.data()), 6));

  characters::CharacterRecord mara = characters::NewCharacter();
  mara.Name.Assign("Mara");
  mara.Strength.Assign(rolls[0]);
  std::uint8_t* abilities[] = {&mara.Intelligence, &mara.Wisdom,     &mara.Dexterity,
                               &mara.Constitution, &mara.Charisma,   &mara.Speed,
                               &mara.Perception,   &mara.Comeliness, &mara.Will};
  for (int i = 0; i < 9; ++i) {
    const int roll = std::stoi(rolls[i + 1]);
    EXPECT_GE(roll, 8);
    EXPECT_LE(roll, 18);
    *abilities[i] = static_cast<std::uint8_t>(roll);
  }
  EXPECT_EQ(rolls[10], " 0");  // Renown
  EXPECT_EQ(FieldValues(*records[1]), FieldValues(mara));

  ExpectIndexes({{{"IVO THE BOLD", 1}, {"MARA", 2}},
                 {{"", 2}, {"HALF-ELF", 1}},
                 {{"", 2}, {"RANGER", 1}},
                 {{"NPC", 2}, {"PC", 1}}});
}

TEST_F(AddCharacterE2e, ADuplicateNameOrAnAbandonedPageAddsNothing) {
  StartWithNewDatabase();
  tmux.Type("a");
  StartSheet(/*generate=*/false);
  FillPage(1, {"Ivo"});
  FillPage(2, {});
  AnswerXpUpdate(false);
  FillPage(3, {});
  FillPage(4, {});
  AnswerAddAnother(false);

  // The same name in other letters ends page 1 as soon as it is left.
  ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  tmux.Type("a");
  StartSheet(/*generate=*/false);
  WaitForPage(1);
  tmux.Type("iVO");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitForText(" Ivo already exists!  Try again? (Y/N) ")) << tmux.Screen();
  tmux.Type("n");

  // Esc on page 3 abandons the new character.
  ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  tmux.Type("a");
  StartSheet(/*generate=*/false);
  FillPage(1, {"Zed"});
  FillPage(2, {});
  AnswerXpUpdate(false);
  WaitForPage(3);
  tmux.Type("Torch");
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitForText("User aborted input session.")) << tmux.Screen();
  tmux.Type("x");
  Quit();

  const auto records = disk.Records(here.path() / "CAMP.DAT");
  ASSERT_EQ(records.size(), 1u);
  ASSERT_TRUE(records[0]);
  EXPECT_EQ(records[0]->Name.Value(), "Ivo");
  ExpectIndexes({{{"IVO", 1}}, {{"", 1}}, {{"", 1}}, {{"NPC", 1}}});
}

}  // namespace
}  // namespace e2e
