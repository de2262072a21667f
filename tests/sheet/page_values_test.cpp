/*
 * Checks what the ShowSheetValues functions write over a drawn page, and what they hold back while
 * editing. A page test fills a SheetValues, draws the bare page into its own Screen and then shows
 * the values over it, in that order. Texts are compared together with the colours of their cells.
 * No keys, database or shared state are involved.
 */
#include "sheet/page_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sheet/sheet_pages.h"
#include "tests/support/screen_text.h"

namespace sheet {
namespace {

using ui::testing::TextAt;

// Row comes before column here, while TextAt and At take the column first.
struct Slot {
  int row;
  int column;
  std::string text;
};

void ExpectSlots(const ui::Screen& s, const std::vector<Slot>& slots) {
  for (const Slot& slot : slots) {
    EXPECT_EQ(TextAt(s, slot.column, slot.row, slot.text.size()), slot.text)
        << "row " << slot.row << " column " << slot.column;
    // Blanks are checked too, so a slot such as "7 " also proves that its padding has the field's
    // colours.
    for (std::size_t i = 0; i < slot.text.size(); ++i) {
      const ui::Cell& c = s.At(slot.column + static_cast<int>(i), slot.row);
      EXPECT_EQ(c.fg, ui::kWhite);
      EXPECT_EQ(c.bg, ui::kBlue);
    }
  }
}

// Fields not set here keep their defaults, which the viewing test needs for the " 0" of an unset
// ability and the blanks of an unset save.
characters::SheetValues Page1Values() {
  characters::SheetValues v;
  v.Name = "Bob the Bold";
  v.PCStatus = "PC";
  v.Race = "Elf";
  v.Sex = "M";
  v.Age = "120";
  v.Hair = "Red";
  v.Eyes = "Green";
  v.Height = "5'9\"";
  v.Weight = "160 lb";
  v.Skin = "Pale";
  v.Class = "Ranger";
  v.Level = 7;
  v.ArmorClass = "-2";
  v.HitBonus = "+1";
  v.DamageBonus = "+3";
  v.MaxHitPoints = 65535;
  v.TotalHitPoints = 40;
  v.Strength = "18/00 ";
  v.Intelligence = 7;
  v.Wisdom = 12;
  v.Renown = 30;
  v.Saves[0] = "5";
  v.Saves[10] = "-3";
  return v;
}

TEST(SheetValues, Page1SlotsWhileViewing) {
  ui::Screen s;
  DrawSheetPage1(s, true);
  ShowSheetValues1(s, Page1Values(), true);
  // Level is left-aligned ("7 "), while abilities and saves are right-aligned (" 7", " 5").
  // Saves[i] is on row 14 + i, so Saves[10] is on row 24.
  ExpectSlots(s, {{3, 13, "Bob the Bold "},
                  {4, 13, "PC "},
                  {5, 13, "Elf"},
                  {6, 13, "M"},
                  {7, 13, "120"},
                  {8, 13, "Red"},
                  {4, 62, "Green"},
                  {5, 62, "5'9\""},
                  {6, 62, "160 lb"},
                  {7, 62, "Pale"},
                  {8, 62, "Ranger"},
                  {10, 20, "7 "},
                  {11, 20, "-2"},
                  {12, 20, "+1"},
                  {10, 72, "+3"},
                  {11, 72, "65535"},
                  {12, 72, "40"},
                  {14, 21, "18/00 "},
                  {15, 21, " 7"},
                  {16, 21, "12"},
                  {17, 21, " 0"},
                  {24, 21, "30"},
                  {14, 29, " 5"},
                  {15, 29, "  "},
                  {24, 29, "-3"}});
}

TEST(SheetValues, EditingWritesNoValuesOnPages1And4) {
  for (const bool page1 : {true, false}) {
    ui::Screen drawn;
    page1 ? DrawSheetPage1(drawn, false) : DrawSheetPage4(drawn, false);
    // The copy starts as the bare page, so any value written while editing would make the two
    // differ.
    ui::Screen s = drawn;
    characters::SheetValues v = Page1Values();
    v.Weapons[0] = "Long sword";
    page1 ? ShowSheetValues1(s, v, false) : ShowSheetValues4(s, v, false);
    EXPECT_EQ(s, drawn);
  }
}

TEST(SheetValues, Page2ExperienceTotalsInBothModes) {
  characters::SheetValues v;
  v.XPBonus = 10;
  v.CombatXP = 1000;
  v.TreasureXP = 500;
  v.StartingXP = 100;
  v.Money = {100000000, 12, 0, 3, 7};
  v.Skills[5] = "Tracking";
  v.Languages[1] = "Elvish";
  // The bonus is 10 percent of combat and treasure, 1500 * 10 / 100 = 150, without the starting
  // 100. The total is 100 + 1000 + 500 + 150 = 1750. Both are computed, not typed, so they appear
  // while editing too.
  for (const bool viewing : {false, true}) {
    ui::Screen s;
    DrawSheetPage2(s, viewing);
    ShowSheetValues2(s, v, viewing);
    ExpectSlots(s, {{22, 64, "         150"}, {24, 61, "           1750"}});
    EXPECT_FALSE(s.cursor().visible);
    // Compares two truth values: the skill must be there when viewing and absent when editing.
    EXPECT_EQ(TextAt(s, 7, 11, 8) == "Tracking", viewing);
    if (viewing) {
      ExpectSlots(s, {{18, 12, "100000000"},
                      {19, 12, "      12"},
                      {20, 12, "       0"},
                      {18, 64, "         100"},
                      {19, 64, "        1000"},
                      {21, 64, "           0"},
                      {22, 51, "10"},
                      {16, 21, "Elvish"}});
    }
  }
}

TEST(SheetValues, Page3WeightsAndTheirTotal) {
  characters::SheetValues v;
  v.Gear[0] = "Rope";
  v.GearWeight[0] = 10;
  v.GearWeight[1] = 0;
  v.GearWeight[2] = -4;
  v.GearWeight[17] = 9999;
  ui::Screen s;
  DrawSheetPage3(s, true);
  ShowSheetValues3(s, v, true);
  // The total is 10 + 0 - 4 + 9999 = 10005.
  ExpectSlots(s, {{5, 7, "Rope"}, {5, 74, "  10"}, {24, 70, "   10005"}});
  EXPECT_EQ(TextAt(s, 74, 6, 4), "    ");  // a weight of 0 is not shown
  EXPECT_EQ(TextAt(s, 74, 7, 4), "    ");  // nor a negative one, though it counts
  EXPECT_EQ(TextAt(s, 74, 22, 4), "9999");

  // 18 weights of 9999 make 179982, which still fits the eight columns of the total.
  v.GearWeight.fill(9999);
  ui::Screen editing;
  DrawSheetPage3(editing, false);
  ShowSheetValues3(editing, v, false);
  ExpectSlots(editing, {{24, 70, "  179982"}});
  EXPECT_EQ(TextAt(editing, 7, 5, 4), "    ");
}

TEST(SheetValues, Page4Slots) {
  characters::SheetValues v;
  v.Weapons[5] = "Dagger";
  v.WeaponDamage[0] = "1d8";
  v.MagicItems[0] = "Ring of warmth";
  v.Psionics[6] = "Empathy";
  ui::Screen s;
  DrawSheetPage4(s, true);
  ShowSheetValues4(s, v, true);
  // Each list has its own first row: 4 for weapons, 11 for magic items, 18 for psionics.
  // Weapons[5] is thus on row 9 and Psionics[6] on row 24.
  ExpectSlots(s,
              {{9, 6, "Dagger"}, {4, 66, "1d8"}, {11, 6, "Ring of warmth"}, {24, 25, "Empathy"}});
}

TEST(SheetValues, TotalsKeepTheCursorAsItWas) {
  ui::Screen s;
  // Totals are redrawn in the middle of editing, so drawing them must not pull the cursor out of
  // the field being typed in.
  s.MoveCursor(12, 18);
  s.ShowCursor();
  characters::SheetValues v;
  ShowXPTotals(s, v);
  ShowWeightTotal(s, v);
  EXPECT_TRUE(s.cursor().visible);
  EXPECT_EQ(s.cursor().x, 12);
  EXPECT_EQ(TextAt(s, 70, 24, 8), "       0");
}

}  // namespace
}  // namespace sheet
