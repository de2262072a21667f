/*
 * Runs the forms for pages 2, 3 and 4 from scripted keys and checks stored values, totals,
 * messages and the ways out. These forms draw their own screens, so a test queues its keys and
 * calls the form directly. Page 2 asks after F10 whether to fold the experience, so its scripts
 * end with one more key. Cursors and snapshots run on from one form call to the next within a
 * test, so a test that loops clears them or counts from the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sheet/new_character_sheet.h"
#include "sheet/sheet_forms.h"
#include "tests/sheet/sheet_fixture.h"

namespace sheet::testing {
namespace {

class PageFormTest : public SheetTest {
 protected:
  characters::SheetValues& v() { return character.SheetFields; }
};

// --- Page 2 --------------------------------------------------------------

TEST_F(PageFormTest, Page2LeavingTheBonusShowsTheTotalsAndYFoldsThem) {
  v().StartingXP = 1000;
  v().CombatXP = 500;
  // 23 Downs reach field 24, the bonus. Leaving it shows 10 percent of 500 = 50 and the total 1000
  // + 500 + 50 = 1550, before anything is saved.
  Type(K(ui::kDown, 23) + "10" + K(ui::kEnter) + K(kSnap) + K(ui::kF10) + "y");
  Page2Form(context);
  EXPECT_FALSE(flags.SheetAborted);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 64, 22, 12), "          50");
  EXPECT_EQ(SnapText(0, 61, 24, 15), "           1550");
  // The y moves the total into the starting experience and sets the other amounts to 0, so that
  // they are not counted twice. The percentage stays.
  EXPECT_EQ(v().StartingXP, 1550);
  EXPECT_EQ(v().CombatXP, 0);
  EXPECT_EQ(v().TreasureXP, 0);
  EXPECT_EQ(v().OtherXP, 0);
  EXPECT_EQ(v().XPBonus, 10);
  EXPECT_EQ(Row(18).substr(62, 13), "         1550");
  for (int row = 19; row <= 22; ++row) EXPECT_EQ(Row(row).substr(62, 13), "            0") << row;
}

TEST_F(PageFormTest, Page2UpdateQuestionAndAnyOtherKey) {
  v().StartingXP = 100;
  v().CombatXP = 1000;
  v().TreasureXP = 500;
  v().XPBonus = 10;
  // The snapshot key doubles as the answer: it records the open window and, not being a Y,
  // declines.
  Type(K(ui::kF10) + K(kSnap));
  Page2Form(context);
  ASSERT_EQ(snapshots.size(), 1u);
  const ui::Screen& s = snapshots[0];
  EXPECT_EQ(TextAt(s, 17, 15, 34), "Do you wish to wish to update XPs?");
  EXPECT_EQ(s.At(17, 15).fg, ui::kYellow);
  EXPECT_EQ(s.At(17, 15).bg, ui::kRed);
  EXPECT_EQ(TextAt(s, 26, 16, 17), "[ (Y)es or (N)o ]");
  EXPECT_EQ(s.At(26, 16).fg, ui::kWhite);
  EXPECT_EQ(TextAt(s, 61, 24, 15), "           1750");
  EXPECT_EQ(TextAt(s, 64, 22, 12), "         150");
  EXPECT_EQ(v().StartingXP, 100);  // not a Y: nothing changes
  EXPECT_EQ(v().CombatXP, 1000);
  EXPECT_EQ(ui.screen().At(20, 15).bg, ui::kBlue);  // the window is closed
}

TEST_F(PageFormTest, Page2FoldBeyondTheStartingRangeChangesNothing) {
  // The starting experience is already at its upper limit, so adding 1000000000 would pass it. The
  // Y is then refused with a sound, and neither amount is touched.
  v().StartingXP = 100000000000.0;
  v().CombatXP = 1000000000;
  Type(K(ui::kF10) + "Y" + " ");
  Page2Form(context);
  EXPECT_EQ(v().StartingXP, 100000000000.0);
  EXPECT_EQ(v().CombatXP, 1000000000);
  EXPECT_EQ(ui.sound.sequences.size(), 1u);
}

TEST_F(PageFormTest, Page2RangesAndRequiredExperience) {
  struct Case {
    int downs;
    std::string typed;
    std::string message;
  };
  // Field 15 is the first money line, 20 the starting experience and 24 the bonus percentage. 2e9
  // is taken as a number, 2000000000, and fails only on the range.
  const std::vector<Case> cases = {
      {14, "-5", "Error value must be in the range 0 to 100000000 - press any key & correct"},
      {19, "-1000001", "in the range -1000000 to 100000000000 - press"},
      {20, "-100001", "in the range -100000 to 1000000000 - press"},
      {22, "2e9", "in the range -100000 to 1000000000 - press"},
      {23, "1-", "Invalid number - press any key ... and make correction!"},
  };
  for (const Case& c : cases) {
    snapshots.clear();
    v() = BlankSheet();
    // The snapshot key ends the message; the field is then set to 0.
    Type(K(ui::kDown, c.downs) + c.typed + K(ui::kF10) + K(kSnap) + K(ui::AltKey('D')) + "0" +
         K(ui::kF10) + "n");
    Page2Form(context);
    // Only the first F10 is refused. After the 0 the second one saves, and n answers the question.
    ASSERT_EQ(snapshots.size(), 1u) << c.typed;
    EXPECT_NE(snapshots[0].RowText(25).find(c.message), std::string::npos)
        << c.typed << ": " << snapshots[0].RowText(25);
    // The typed 0 is also the blank sheet's value, so equality shows that the refused input was
    // not stored.
    EXPECT_EQ(v(), BlankSheet()) << c.typed;
    EXPECT_TRUE(ui.console.ScriptDone()) << c.typed;
  }
  // The experience fields may not be left empty: Alt-D then Enter stays.
  Type(K(ui::kDown, 19) + K(ui::AltKey('D')) + K(ui::kEnter) + "5" + K(ui::kF10) + "n");
  Page2Form(context);
  // The last three keys are 5, F10 and n, so this is the cursor at the 5: still on row 18, because
  // Enter did not leave the empty field.
  EXPECT_EQ(cursors[cursors.size() - 3].y, 18);
  EXPECT_EQ(v().StartingXP, 5);
}

// From Social Status two Downs pass Deity and reach the first skill; ten more pass the skill lines
// and reach the first money field. Deity and the skills keep lower case, while the other three
// texts get a capital. A skill holds 70 characters, so five are dropped.
TEST_F(PageFormTest, Page2TypedValuesReachTheSheet) {
  // Origin's right neighbour is Deity, whose up neighbour is Social Status.
  Type("good" + K(ui::kEnter) + "valley" + K(ui::kTab) + "oak" + K(ui::kUp) + "noble" +
       K(ui::kDown, 2) + std::string(75, 's') + K(ui::kDown, 10) + "12" + K(ui::kF10) + "n");
  Page2Form(context);
  EXPECT_EQ(v().Alignment, "Good");
  EXPECT_EQ(v().Origin, "Valley");
  EXPECT_EQ(v().SocialStatus, "Noble");
  EXPECT_EQ(v().Deity, "oak");
  EXPECT_EQ(v().Skills[0], std::string(70, 's'));
  EXPECT_EQ(v().Money[0], 12);
}

// --- Page 3 --------------------------------------------------------------

TEST_F(PageFormTest, Page3WeightTotalFollowsEveryField) {
  v().GearWeight[5] = 7;
  Type(K(kSnap) + K(ui::kTab) + "10" + K(ui::kDown) + K(ui::kTab) + "20" + K(ui::kDown) +
       K(ui::kTab) + K(ui::AltKey('D')) + K(ui::kDown) + K(ui::kDown, 5) + K(ui::AltKey('D')) +
       K(ui::kEnter) + K(kSnap) + K(ui::kF10));
  Page3Form(context);
  EXPECT_FALSE(flags.SheetAborted);
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(SnapText(0, 70, 24, 8), "       7");
  EXPECT_EQ(SnapText(0, 74, 5, 4), "    ");  // a weight of 0 shows blank
  EXPECT_EQ(SnapText(0, 74, 10, 4), "   7");
  EXPECT_EQ(SnapText(1, 70, 24, 8), "      30");
  EXPECT_EQ(v().GearWeight[0], 10);
  EXPECT_EQ(v().GearWeight[1], 20);
  EXPECT_EQ(v().GearWeight[2], 0);
  EXPECT_EQ(v().GearWeight[5], 0);
}

TEST_F(PageFormTest, Page3EraseAllEntriesShowsTheEmptiedTotal) {
  v().GearWeight[0] = 12;
  v().GearWeight[9] = 30;
  // Y confirms Alt-E. The snapshot comes before F10, so the total must be redrawn at once and not
  // just on saving.
  Type(K(ui::AltKey('E')) + "Y" + K(kSnap) + K(ui::kF10));
  Page3Form(context);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(v().GearWeight[9], 0);
  EXPECT_EQ(SnapText(0, 70, 24, 8), "       0");
}

TEST_F(PageFormTest, Page3NeighboursAndWeightRange) {
  // From gear line 1 Up goes to gear line 18, Tab to its weight; -1 is out
  // of range; Up from there goes to the weight above.
  Type(K(ui::kUp) + K(kSnap) + K(ui::kTab) + "-1" + K(ui::kEnter) + K(kSnap) + K(ui::AltKey('D')) +
       K(ui::kUp) + K(kSnap) + "12345" + K(ui::kF10));
  Page3Form(context);
  ASSERT_EQ(snapshots.size(), 3u);
  // Cursors count from 0 with the Up key, so 1 is the first snapshot key. Tab, the two characters
  // of -1, Enter, the message's key, Alt-D and Up follow, which makes 9 the third snapshot key.
  EXPECT_EQ(cursors[1].y, 22);
  EXPECT_EQ(cursors[1].x, 7);
  EXPECT_NE(snapshots[1].RowText(25).find("range 0 to 9999 -"), std::string::npos);
  EXPECT_EQ(cursors[9].y, 21);
  EXPECT_GE(cursors[9].x, 74);
  EXPECT_EQ(v().GearWeight[17], 0);
  // The field is four columns wide, so 12345 ends as 1234.
  EXPECT_EQ(v().GearWeight[16], 1234);
  EXPECT_EQ(ui.sound.sequences.size(), 2u);  // the message and the fifth digit beep
}

// --- Page 4 --------------------------------------------------------------

TEST_F(PageFormTest, Page4EnterOnTheLastFieldGoesToField1) {
  Type(K(ui::kDown, 24) + "Mind bar" + K(ui::kEnter) + K(kSnap) + "Sword" + K(ui::kF10));
  Page4Form(context);
  EXPECT_EQ(v().Psionics[6], "Mind bar");
  EXPECT_EQ(v().Weapons[0], "Sword");
  // The last seven keys are the snapshot key, the five letters of Sword and F10, so this is the
  // cursor right after Enter.
  EXPECT_EQ(cursors[cursors.size() - 7].y, 4);
}

TEST_F(PageFormTest, Page4WalkDownVisitsEachLine) {
  std::string keys;
  // Each field gets its own number as text, so a wrong link shows up as a wrong number. The Down
  // after 25 returns to field 1, where F10 leaves the text alone.
  for (int id = 1; id <= 25; ++id) keys += std::to_string(id) + K(ui::kDown);
  Type(keys + K(ui::kF10));
  Page4Form(context);
  for (int line = 0; line < 6; ++line) {
    EXPECT_EQ(v().Weapons[static_cast<std::size_t>(line)], std::to_string(2 * line + 1));
    EXPECT_EQ(v().WeaponDamage[static_cast<std::size_t>(line)], std::to_string(2 * line + 2));
    EXPECT_EQ(v().MagicItems[static_cast<std::size_t>(line)], std::to_string(13 + line));
  }
  for (int line = 0; line < 7; ++line) {
    EXPECT_EQ(v().Psionics[static_cast<std::size_t>(line)], std::to_string(19 + line));
  }
}

// --- Every page ----------------------------------------------------------

struct PageRun {
  const char* name;
  void (*form)(CharacterContext&);
  int fields;
  const char* answer;  // to the question after saving
};
// An empty answer adds no key, since pages 3 and 4 ask nothing after F10.
const PageRun kPages[] = {
    {"page 2", Page2Form, 24, "n"}, {"page 3", Page3Form, 36, ""}, {"page 4", Page4Form, 25, ""}};

TEST_F(PageFormTest, F10SavesFromEveryFieldOfPages2To4) {
  for (const PageRun& page : kPages) {
    for (int downs = 0; downs < page.fields; ++downs) {
      Type(K(ui::kDown, downs) + K(ui::kF10) + page.answer);
      page.form(context);
      EXPECT_FALSE(flags.SheetAborted) << page.name << " " << downs;
      // A key left over would be read by the next run and shift its whole script.
      EXPECT_TRUE(ui.console.ScriptDone()) << page.name << " " << downs;
    }
  }
}

TEST_F(PageFormTest, EscOnPages2To4AbandonsAndClearsTheScreen) {
  for (const PageRun& page : kPages) {
    flags.SheetViewMode = true;
    // The x answers the box that Esc opens.
    Type(K(ui::kDown, 3) + K(ui::kEsc) + "x");
    page.form(context);
    EXPECT_TRUE(flags.SheetAborted) << page.name;
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << page.name;
    EXPECT_TRUE(ui.console.ScriptDone());
  }
}

TEST_F(PageFormTest, PagesDrawTheirScreensInEditMode) {
  // The flag starts as true, so finding it false afterwards shows that the form itself switches it
  // off.
  flags.SheetViewMode = true;
  Type(K(kSnap) + K(ui::kF10) + "n");
  Page2Form(context);
  EXPECT_FALSE(flags.SheetViewMode);
  // One script serves two forms: page 3 stops reading at its F10 and page 4 takes the rest.
  Type(K(kSnap) + K(ui::kF10) + K(kSnap) + K(ui::kF10));
  Page3Form(context);
  Page4Form(context);
  ASSERT_EQ(snapshots.size(), 3u);
  EXPECT_EQ(SnapText(0, 5, 24, 31), "<F10> to SAVE    <ESC> to ABORT");
  EXPECT_EQ(SnapText(1, 5, 24, 29), "<F10> to SAVE  <ESC> to ABORT");
  EXPECT_EQ(SnapText(2, 45, 25, 31), " <F10> to SAVE  <ESC> to ABORT ");
  // Edited field white on red, others white on blue; message colours are
  // those of the range message (yellow on red) seen above.
  EXPECT_EQ(snapshots[1].At(7, 5).bg, ui::kRed);
  EXPECT_EQ(snapshots[1].At(74, 5).bg, ui::kBlue);
}

}  // namespace
}  // namespace sheet::testing
