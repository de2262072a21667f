/*
 * Runs a whole editing session on a stored character, from the page selector through the forms to
 * the record and its index keys. The fixture stores three characters, and a test scripts the
 * session, mostly for Bob. A saved page changes the character in memory; the file is written when
 * Esc leaves the selector. The tests then read the record back from the file and compare the key
 * lists with it.
 */
#include "sheet/sheet_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/character_keys.h"
#include "db/data_file.h"
#include "tests/sheet/sheet_fixture.h"

namespace sheet::testing {
namespace {

class SheetEditorTest : public SheetTest {
 protected:
  void SetUp() override {
    // The database must be open before anything is stored. Records are numbered in the order
    // added, so Anna is 1 and Cara 3 in the key lists below.
    OpenDatabase();
    AddStored("Anna", "Human", "Cleric", "PC");
    bob_ = AddStored("bob", "elf", "Thief", "NPC");
    AddStored("Cara", "Elf", "Mage", "NPC");
  }
  // Reads the file and not CurrentRecord, so it shows what was really written.
  characters::CharacterRecord Stored(std::int32_t number) {
    characters::RecordBytes bytes{};
    db::GetRec(engine, database.CharacterFile, number, bytes);
    return characters::DecodeRecord(bytes);
  }
  // The name is given as its index key, in upper case, and has to match the record for editing to
  // start.
  void EditBob() { EXPECT_TRUE(EditCurrentCharacter(context, "BOB", bob_)); }
  std::int32_t bob_ = 0;
};

TEST_F(SheetEditorTest, EscAtTheSelectorWritesTheRecordBackUnchanged) {
  const characters::CharacterRecord before = Stored(bob_);
  // Keys(0) lists the names, 1 the races, 2 the classes and 3 the PC status, each as key and
  // record number.
  const std::vector<KeyList> keys_before = {Keys(0), Keys(1), Keys(2), Keys(3)};
  // The x is no choice of the selector, which goes on waiting for Esc.
  Type(K(kSnap) + "x" + K(ui::kEsc));
  EditBob();
  EXPECT_EQ(Stored(bob_), before);
  EXPECT_EQ((std::vector<KeyList>{Keys(0), Keys(1), Keys(2), Keys(3)}), keys_before);
  EXPECT_EQ(character.CurrentRecord, before);
  ASSERT_EQ(snapshots.size(), 1u);
  const ui::Screen& s = snapshots[0];
  EXPECT_EQ(SnapText(0, 23, 8, 34), "Select which page of the character");
  EXPECT_EQ(SnapText(0, 23, 9, 34), "sheet that you wish to edit:      ");
  EXPECT_EQ(SnapText(0, 19, 11, 42), "<F1> Page One  :  Basic Info & Abilities  ");
  EXPECT_EQ(SnapText(0, 19, 12, 42), "<F2> Page Two  :  Skills, Money, & XPs    ");
  EXPECT_EQ(SnapText(0, 19, 13, 42), "<F3> Page Three:  Supplies & Gear         ");
  EXPECT_EQ(SnapText(0, 19, 14, 42), "<F4> Page Four :  Weapons & Magical Items ");
  EXPECT_EQ(SnapText(0, 19, 15, 42), "<Enter>        :  All Pages               ");
  EXPECT_EQ(SnapText(0, 19, 16, 42), "<ESC>          :  Quit                    ");
  EXPECT_EQ(s.At(23, 8).fg, ui::kYellow);
  // The opening bracket is in column 19, so a key name starts in column 20: F4 fills 20 and 21,
  // Enter 20 to 24, ESC 20 to 22.
  EXPECT_EQ(s.At(19, 11).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(20, 11).fg, ui::kWhite);  // the key names stand out
  EXPECT_EQ(s.At(21, 14).fg, ui::kWhite);
  EXPECT_EQ(s.At(22, 14).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(24, 15).fg, ui::kWhite);
  EXPECT_EQ(s.At(25, 15).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(22, 16).fg, ui::kWhite);
  EXPECT_EQ(s.At(19, 11).bg, ui::kBlue);
  EXPECT_GE(banners, 1);
}

TEST_F(SheetEditorTest, OnlyTheSavedSinglePageReachesTheFile) {
  // F2, a change, Esc in the form; F1, a change saved with F10; Esc.
  Type(K(ui::kF2) + "Evil" + K(ui::kEnter) + K(ui::kEsc) + " " + K(ui::kF1) + K(ui::kDown) + "pc" +
       K(ui::kF10) + K(ui::kEsc));
  EditBob();
  const characters::CharacterRecord stored = Stored(bob_);
  EXPECT_EQ(stored.PCStatus.Value(), "PC");
  // Evil had already been accepted by its field, yet Esc drops the page as a whole.
  EXPECT_EQ(stored.Alignment.Value(), "");
  // Bob appears once: his NPC key went when the PC key was added.
  EXPECT_EQ(Keys(3), (KeyList{{"NPC", 3}, {"PC", 1}, {"PC", bob_}}));
  ExpectIndexesInStep();
}

// Page 1 is saved alone first, then Enter starts all pages. Esc on page 3 ends the session without
// going back to the selector. Unlike abandoning a single page, this also loses the Dwarf saved
// earlier.
TEST_F(SheetEditorTest, AllPagesAbandonedOnPage3WritesNothing) {
  const characters::CharacterRecord before = Stored(bob_);
  Type(K(ui::kF1) + K(ui::kDown, 2) + "Dwarf" + K(ui::kF10) + K(ui::kEnter) + K(ui::kF10) +
       K(ui::kF10) + "n" + K(ui::kEsc) + " ");
  EditBob();
  EXPECT_TRUE(flags.SheetAborted);
  EXPECT_EQ(Stored(bob_), before);
  // The unsaved changes are dropped from memory too: the browse goes on with
  // the stored character.
  EXPECT_EQ(character.CurrentRecord, before);
  ExpectIndexesInStep();
}

// The selector returns after page 4, so a last Esc is needed to quit and write.
TEST_F(SheetEditorTest, AllPagesInTurnThenQuit) {
  Type(K(ui::kEnter) + K(ui::kDown, 2) + "Dwarf" + K(ui::kF10) + "Lawful" + K(ui::kF10) + "n" +
       "Rope" + K(ui::kF10) + "Axe" + K(ui::kF10) + K(ui::kEsc));
  EditBob();
  EXPECT_FALSE(flags.SheetAborted);
  const characters::CharacterRecord stored = Stored(bob_);
  EXPECT_EQ(stored.Race.Value(), "Dwarf");
  EXPECT_EQ(stored.Alignment.Value(), "Lawful");
  EXPECT_EQ(stored.Gear[0].Value(), "Rope");
  EXPECT_EQ(stored.Weapons[0].Value(), "Axe");
  EXPECT_EQ(Keys(1), (KeyList{{"DWARF", bob_}, {"ELF", 3}, {"HUMAN", 1}}));
  ExpectIndexesInStep();
}

// Thief to THIEF alters the record's text but not its key, since keys are in upper case. The race
// does move, from ELF to HUMAN, where equal keys are listed by record number.
TEST_F(SheetEditorTest, ChangedRaceAndClassReplaceTheirKeysOnly) {
  Type(K(ui::kF1) + K(ui::kDown, 2) + "Human" + K(ui::kDown, 8) + "THIEF" + K(ui::kF10) +
       K(ui::kEsc));
  EditBob();
  EXPECT_EQ(Keys(1), (KeyList{{"ELF", 3}, {"HUMAN", 1}, {"HUMAN", bob_}}));
  EXPECT_EQ(Keys(2), (KeyList{{"CLERIC", 1}, {"MAGE", 3}, {"THIEF", bob_}}));
  EXPECT_EQ(Stored(bob_).Class.Value(), "THIEF");
  ExpectIndexesInStep();
}

TEST_F(SheetEditorTest, TheEditedRecordAndItsKeysSurviveAPowerLoss) {
  Type(K(ui::kF1) + K(ui::kDown, 2) + "Human" + K(ui::kF10) + K(ui::kEsc));
  EditBob();
  const KeyList names = Keys(0);  // before the power loss takes the unsynced pages
  const DurableState durable = AfterPowerLoss();
  ASSERT_EQ(durable.records.size(), 3u);
  // Records come in number order, so index 1 is Bob.
  EXPECT_EQ(durable.records[1].second.Race.Value(), "Human");
  EXPECT_EQ(durable.keys[1], (KeyList{{"ELF", 3}, {"HUMAN", 1}, {"HUMAN", bob_}}));
  EXPECT_EQ(durable.keys[0], names);
}

// Bob's own key BOB must not count as a taken name, or correcting a capital would be refused as a
// duplicate.
TEST_F(SheetEditorTest, ChangingOnlyTheCaseOfTheNameKeepsItsKey) {
  Type(K(ui::kF1) + "Bob" + K(ui::kF10) + K(ui::kEsc));
  EditBob();
  EXPECT_EQ(Stored(bob_).Name.Value(), "Bob");
  EXPECT_EQ(Keys(0), (KeyList{{"ANNA", 1}, {"BOB", bob_}, {"CARA", 3}}));
}

TEST_F(SheetEditorTest, RenameReplacesTheNameKey) {
  Type(K(ui::kF1) + "Robert" + K(ui::kF10) + K(ui::kEsc));
  EditBob();
  EXPECT_EQ(Keys(0), (KeyList{{"ANNA", 1}, {"CARA", 3}, {"ROBERT", bob_}}));
  ExpectIndexesInStep();
}

TEST_F(SheetEditorTest, RenameToATakenNameIsRefusedAndTheOtherChangesKept) {
  // The form itself accepts Cara; the refusal comes after the last Esc, when the character is to
  // be written. With no key left its wait throws, which keeps the message on the screen.
  Type(K(ui::kF1) + "Cara" + K(ui::kEnter) + "pc" + K(ui::kF10) + K(ui::kEsc));
  EXPECT_THROW(EditCurrentCharacter(context, "BOB", bob_),
               ui::HeadlessConsole::ScriptExhausted);  // the refusal waits for a key
  EXPECT_NE(Row(11).find("Cara already exists!"), std::string::npos);
  EXPECT_NE(Row(12).find("The character keeps the name bob."), std::string::npos);
  EXPECT_EQ(ui.sound.sequences.back(), (std::vector<ui::Tone>{{100, 200}}));
}

TEST_F(SheetEditorTest, RenameToATakenNameWritesTheRestUnderTheOldName) {
  // The final blank answers the refusal, so the write goes ahead.
  Type(K(ui::kF1) + "CARA" + K(ui::kEnter) + "pc" + K(ui::kF10) + K(ui::kEsc) + " ");
  EditBob();
  const characters::CharacterRecord stored = Stored(bob_);
  EXPECT_EQ(stored.Name.Value(), "bob");
  EXPECT_EQ(stored.PCStatus.Value(), "PC");
  // The name in memory is put back as well, or it would disagree with the file and the index.
  EXPECT_EQ(character.CurrentRecord.Name.Value(), "bob");
  EXPECT_EQ(Keys(0), (KeyList{{"ANNA", 1}, {"BOB", bob_}, {"CARA", 3}}));
  ExpectIndexesInStep();
  EXPECT_TRUE(ui.console.ScriptDone());
}

TEST_F(SheetEditorTest, ARecordNoLongerHoldingTheCharacterEditsNothing) {
  db::DeleteRec(engine, database.CharacterFile, 3);  // Cara freed, her keys left behind
  // Three records were added, so 4 lies past the end. ZORRO asks for a live record by a name it
  // does not hold.
  const struct {
    const char* what;
    std::string name_key;
    std::int32_t number;
  } cases[] = {
      {"another name", "ZORRO", bob_},
      {"a freed slot", "CARA", 3},
      {"past the end", "BOB", 4},
      {"no record", "BOB", 0},
  };
  const RecordList before = Records();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(EditCurrentCharacter(context, c.name_key, c.number));
    EXPECT_EQ(Records(), before);  // the freed slot is not written back as live
    // No keys were queued and nothing threw, so the refusal comes before the selector waits for a
    // key.
    EXPECT_TRUE(ui.console.ScriptDone());
    for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' '));
  }
}

TEST_F(SheetEditorTest, InvalidValuesNeverReachTheRecord) {
  // Intelligence 31 refused (message, then Esc restores the stored value),
  // then F10 saves; the record keeps 0.
  Type(K(ui::kF1) + K(ui::kDown, 19) + "31" + K(ui::kF10) + K(ui::kEsc) + K(ui::kF10) +
       K(ui::kEsc));
  EditBob();
  EXPECT_EQ(Stored(bob_).Intelligence, 0);
  // The first Esc went to the refused field and did not abandon the page, so the flag stays clear.
  EXPECT_FALSE(flags.SheetAborted);
}

}  // namespace
}  // namespace sheet::testing
