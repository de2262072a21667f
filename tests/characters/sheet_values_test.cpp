/*
 * Moves character data between the editable sheet and the stored record, and checks what changes
 * on the way. LoadSheet pads a short strength, and StoreSheet drops the fraction of the starting
 * XP, cuts long texts and resets the record status. Other fields must survive a store followed by
 * a load.
 */
#include "characters/sheet_values.h"

#include <gtest/gtest.h>

namespace characters {
namespace {

TEST(SheetValuesTest, ShortStrengthIsLoadedRightJustifiedAndPadded) {
  // One or two characters are right-justified in two places and then filled to six, so "9" becomes
  // " 9    ". Longer values such as "18/00" get no padding.
  const std::pair<std::string, std::string> cases[] = {
      {"9", " 9    "}, {"17", "17    "}, {"", "      "}, {"18/00", "18/00"}, {"18/100", "18/100"}};
  for (const auto& [stored, loaded] : cases) {
    CharacterRecord record;
    record.Strength.Assign(stored);
    SheetValues sheet;
    LoadSheet(record, sheet);
    EXPECT_EQ(sheet.Strength, loaded) << "stored \"" << stored << '"';
  }
}

TEST(SheetValuesTest, StartingXPIsStoredAsItsWholePart) {
  // The fraction is cut towards zero, so -2.5 gives -2 and not -3. 1e11 shows that the whole part
  // may exceed 32 bits.
  const std::pair<double, double> cases[] = {
      {1234.75, 1234}, {-2.5, -2}, {0.75, 0}, {-0.75, 0}, {1e11, 1e11}};
  for (const auto& [typed, stored] : cases) {
    SheetValues sheet;
    sheet.StartingXP = typed;
    sheet.CombatXP = typed;
    CharacterRecord record;
    StoreSheet(sheet, record);
    EXPECT_EQ(record.StartingXP.Value(), stored);
    EXPECT_EQ(record.CombatXP.Value(), typed);
  }
}

TEST(SheetValuesTest, StoreThenLoadGivesBackEveryField) {
  SheetValues sheet;
  sheet.Name = "Brannoc";
  sheet.PCStatus = "PC";
  sheet.Race = "Half-elf";
  sheet.Class = "Ranger";
  sheet.Level = 7;
  sheet.MaxHitPoints = 65535;
  // A strength of one or two characters would come back padded and unequal.
  sheet.Strength = "18/00";
  sheet.Renown = 30;
  sheet.Saves[10] = "-1";
  sheet.Skills[5] = std::string(70, 's');
  sheet.Languages[1] = "Elvish";
  sheet.Money[4] = 100000000;
  sheet.StartingXP = -1000000;
  sheet.OtherXP = 123.5;
  sheet.XPBonus = 10;
  sheet.Gear[17] = "Rope";
  sheet.GearWeight[17] = 9999;
  sheet.WeaponDamage[5] = "1d8+1";
  sheet.Psionics[6] = "Minor";

  CharacterRecord record;
  record.RecStatus = 17;
  StoreSheet(sheet, record);
  EXPECT_EQ(record.RecStatus, 0);
  SheetValues loaded;
  LoadSheet(record, loaded);
  EXPECT_EQ(loaded, sheet);
}

TEST(SheetValuesTest, StoringCutsLongTextsAndKeepsTheBytesBehindShortOnes) {
  CharacterRecord record;
  record.Name.Assign("Longer stored name");
  const RecordBytes before = EncodeRecord(record);
  SheetValues sheet;
  LoadSheet(record, sheet);
  sheet.Name = "Ivo";
  sheet.Race = std::string(25, 'r');
  StoreSheet(sheet, record);

  EXPECT_EQ(record.Race.Value(), std::string(20, 'r'));
  const RecordBytes after = EncodeRecord(record);
  EXPECT_EQ(after[4], 3);
  // Byte 4 is the length of the name and its text starts at 5. "Ivo" fills 5 to 7, so bytes 8 to
  // 34 must still hold the rest of the longer name.
  EXPECT_TRUE(std::equal(before.begin() + 8, before.begin() + 35, after.begin() + 8));
}

}  // namespace
}  // namespace characters
