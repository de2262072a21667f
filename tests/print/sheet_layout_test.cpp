// The page layout's rules where the golden sheets do not reach.
#include <gtest/gtest.h>

#include "printout/page_notation.h"
#include "printout/sheet_printout.h"
#include "tests/print/print_fixture.h"

namespace print::testing {
namespace {

// A fixed local time is handed to each LayOutSheet call below, so no expectation depends on when
// the tests run.
const auto kMoment = os::FromLocalTime({2026, 3, 7, 12, 0, 0});

// Surplus is halved with the remainder at the end, for blanks and for cuts alike. "ab" in 7 has
// five blanks over: two go before, three after. "abcdefghi" is two too long and loses one
// character from each end, while "abcdefgh" is one too long, half of which is 0 in front, so just
// the last is dropped. LeftAligned cuts at the end only.
TEST(PageNotation, CentringAndCutting) {
  const struct {
    std::string text;
    int width;
    std::string expected;
  } cases[] = {
      {"ab", 7, "  ab   "},  // the odd blank goes after
      {"abc", 7, "  abc  "},
      {"abcdefg", 7, "abcdefg"},
      {"abcdefghi", 7, "bcdefgh"},  // the middle seven
      {"abcdefgh", 7, "abcdefg"},   // an odd one over is lost at the end
      {"", 3, "   "},
  };
  for (const auto& c : cases) EXPECT_EQ(printout::Centred(c.text, c.width), c.expected) << c.text;
  EXPECT_EQ(printout::LeftAligned("abcdef", 4), "abcd");
  EXPECT_EQ(printout::LeftAligned("ab", 4), "ab  ");
}

// Each character is upper-cased and followed by a blank, so a blank in the name leaves three
// between words: the last letter's own and two for the blank itself. The 24 characters sit in a
// 70-wide field behind a margin of 5: (70 - 24) / 2 = 23 on either side. Both pages must carry the
// identical line.
TEST(SheetLayout, SpacedNameDoublesABlankAndIsCentredBehindTheMargin) {
  characters::CharacterRecord bob = characters::NewCharacter();
  bob.Name.Assign("Bob the Bold");
  const printout::SheetPrintout sheet = printout::LayOutSheet(bob, kMoment);
  const std::string spaced = "B O B   T H E   B O L D ";  // 24 characters
  EXPECT_EQ(sheet.page1[3], std::string(5 + 23, ' ') + spaced + std::string(23, ' '));
  EXPECT_EQ(sheet.page2[2], sheet.page1[3]);
}

TEST(SheetLayout, WeightTotalAddsEveryWeightIn32Bits) {
  characters::CharacterRecord heavy = characters::NewCharacter();
  heavy.Name.Assign("Mule");
  heavy.GearWeight.fill(9999);
  printout::SheetPrintout sheet = printout::LayOutSheet(heavy, kMoment);
  // 18 weights of 9999 make 179982, which a 16-bit sum could not hold. The figure is right-aligned
  // in eight places after the colon.
  EXPECT_EQ(sheet.page2[25], std::string(60, ' ') + "Total:  179982");
  EXPECT_EQ(sheet.page2[6], std::string(70, ' ') + "9999");

  // The largest stored weights overflow 16 bits but not the total.
  heavy.GearWeight.fill(-32768);
  sheet = printout::LayOutSheet(heavy, kMoment);
  // 18 times -32768 is -589824: the weights count in the total even though their own lines stay
  // blank.
  EXPECT_EQ(sheet.page2[25], std::string(60, ' ') + "Total: -589824");
  EXPECT_EQ(sheet.page2[6], std::string(70, ' ')) << "a negative weight is not shown";
}

// The bonus is taken from combat and treasure experience alone: 10% of 1000 + 500 is 150, not 160.
// The starting 100 joins in the total only, 100 + 1000 + 500 + 150 = 1750.
TEST(SheetLayout, ExperienceBonusAndTotalAreTheSheetsFigures) {
  characters::CharacterRecord r = characters::NewCharacter();
  r.Name.Assign("Exp");
  r.StartingXP = characters::Real48::From(100);
  r.CombatXP = characters::Real48::From(1000);
  r.TreasureXP = characters::Real48::From(500);
  r.XPBonus = 10;
  const printout::SheetPrintout sheet = printout::LayOutSheet(r, kMoment);
  EXPECT_EQ(sheet.page1[52].substr(44), "(10%)       :            150");
  EXPECT_EQ(sheet.page1[54].substr(45), "TOTAL       :          1750");
}

// The stored blank in front of the 9 is kept, which is why two blanks follow the colon.
TEST(SheetLayout, ShortStrengthIsPrintedAsStored) {
  characters::CharacterRecord r = characters::NewCharacter();
  r.Name.Assign("Weak");
  r.Strength.Assign(" 9");
  const printout::SheetPrintout sheet = printout::LayOutSheet(r, kMoment);
  EXPECT_EQ(sheet.page1[16].substr(0, 31), "     Strength     :  9         ");
}

TEST(SheetLayout, NoLineIsLongerThan76WithEveryFieldFull) {
  characters::CharacterRecord r = FullCharacter();
  // Generic, because the text types differ in length; each is filled to its own kMaxLength. No
  // blanks are used, so the full length counts.
  const auto fill = [](auto& text) { text.Assign(std::string(text.kMaxLength, 'W')); };
  fill(r.Name), fill(r.PCStatus), fill(r.Race), fill(r.Eyes), fill(r.Class), fill(r.Deity);
  fill(r.HitBonus), fill(r.DamageBonus), fill(r.Alignment), fill(r.SocialStatus);
  fill(r.Vision), fill(r.Resistances);
  for (auto& t : r.Gear) fill(t);
  for (auto& t : r.Psionics) fill(t);
  for (auto& t : r.Weapons) fill(t);
  for (auto& t : r.WeaponDamage) fill(t);
  r.GearWeight.fill(32767);
  r.MaxHitPoints = r.TotalHitPoints = 65535;
  r.StartingXP = characters::Real48::From(1e11);
  const printout::SheetPrintout sheet = printout::LayOutSheet(r, kMoment);
  // Asserted before any line is indexed, as page2[6] is read further down.
  ASSERT_EQ(sheet.page1.size(), 62u);
  ASSERT_EQ(sheet.page2.size(), 59u);
  for (const auto* page : {&sheet.page1, &sheet.page2}) {
    for (const std::string& line : *page) EXPECT_LE(line.size(), 76u) << line;
  }
  EXPECT_EQ(sheet.page2[6].substr(66), "    32767") << "a five-digit weight is written whole";
}

}  // namespace
}  // namespace print::testing
