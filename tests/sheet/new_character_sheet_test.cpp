/*
 * Exercises the start of a new sheet: it is cleared, the user is asked about generation, and
 * scores are rolled until a set is accepted. Keys are scripted, and sounds, screen and clock are
 * those of the test fixture, so each outcome can be read back. Page 1 is drawn first where the
 * screen matters, because the question and the rolls appear on top of it. Running out of keys is
 * used on purpose to stop at a question and inspect it.
 */
#include "sheet/new_character_sheet.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "printout/sheet_format.h"
#include "sheet/sheet_pages.h"
#include "tests/support/interface_fixture.h"
#include "ui/tones.h"

namespace sheet {
namespace {

using ui::testing::InterfaceFixture;

// Spreads old values over texts, numbers and lists. The lists are marked at high positions, such
// as GearWeight[17], the last of 18, so clearing that stops early leaves a trace.
characters::SheetValues Filled() {
  characters::SheetValues v;
  v.Name = "Old";
  v.PCStatus = "PC";
  v.Level = 9;
  v.XPBonus = 5;
  v.StartingXP = 12;
  v.Saves[3] = "7";
  v.GearWeight[17] = 4;
  v.Psionics[6] = "x";
  v.Strength = "18/00";
  v.Renown = 20;
  return v;
}

// Renown stands last because it is not rolled: indexes 0 to 8 are the rolled scores. Strength is
// missing, being text.
std::array<int, 10> Abilities(const characters::SheetValues& v) {
  return {v.Intelligence, v.Wisdom,     v.Dexterity,  v.Constitution, v.Charisma,
          v.Speed,        v.Perception, v.Comeliness, v.Will,         v.Renown};
}

// "q" is refused with exactly one error tone before "n" is accepted. The old "PC" is not kept but
// becomes "NPC", the value in BlankSheet.
TEST(NewCharacterSheet, WithoutGenerationEverythingIsClearedButTheType) {
  InterfaceFixture f;
  DrawSheetPage1(f.screen(), false);
  // Copied before the question opens; afterwards the same picture must be back, with only the
  // cursor hidden.
  const ui::Screen page = f.screen();
  f.console.Type("qn");
  characters::SheetValues v = Filled();
  NewCharacterSheet(f.interface, f.random, v);
  EXPECT_EQ(v, BlankSheet());
  EXPECT_EQ(v.PCStatus, "NPC");
  EXPECT_EQ(v.Strength, "");
  EXPECT_EQ(f.sound.sequences, std::vector<std::vector<ui::Tone>>{ui::ErrorTone()});
  EXPECT_SCREEN_EQ(f.screen(), [&] {
    ui::Screen s = page;
    s.HideCursor();
    return s;
  }());
}

TEST(NewCharacterSheet, QuestionWindowAndRollsBox) {
  InterfaceFixture f;
  DrawSheetPage1(f.screen(), false);
  characters::SheetValues v;
  // With no keys scripted the test stops at the question to read the screen.
  EXPECT_THROW(NewCharacterSheet(f.interface, f.random, v), ui::HeadlessConsole::ScriptExhausted);
  // A reference to the live screen, so the checks after the second call see the rolls box. RowText
  // is indexed from 0 and At from 1: substr(13) and At(14, 11) both mean column 14.
  const ui::Screen& s = f.screen();
  EXPECT_EQ(s.RowText(11).substr(13, 53), "Do you want to automatically generate your character?");
  EXPECT_EQ(s.RowText(12).substr(35, 8), "[Y or N]");
  EXPECT_EQ(s.At(14, 11).fg, ui::kWhite);
  EXPECT_EQ(s.At(14, 11).bg, ui::kMagenta);
  EXPECT_EQ(s.At(5, 10).fg, ui::kYellow);
  EXPECT_EQ(s.At(5, 10).ch, 213);  // style 4, with a shadow

  // The second call starts afresh; "y" takes it past the question, and it stops where the rolls
  // are to be confirmed.
  f.console.Type("y");
  EXPECT_THROW(NewCharacterSheet(f.interface, f.random, v), ui::HeadlessConsole::ScriptExhausted);
  EXPECT_EQ(s.RowText(16).substr(46, 21), "Are these rolls okay?");
  EXPECT_EQ(s.RowText(17).substr(52, 10), "[ Y or N ]");
  EXPECT_EQ(s.RowText(19).substr(45, 24), "NOTE: You may edit these");
  EXPECT_EQ(s.RowText(20).substr(45, 24), "      rolls later.      ");
  EXPECT_EQ(s.At(50, 16).bg, ui::kRed);
  EXPECT_EQ(s.At(40, 14).ch, 201);               // double-lined box
  EXPECT_EQ(s.RowText(24).substr(20, 2), " 0");  // Renown
  EXPECT_EQ(s.At(21, 15).fg, ui::kWhite);
  EXPECT_EQ(s.At(21, 15).bg, ui::kBlue);
}

// Forty refusals in alternating case cause 41 sets to be rolled. Then "x" and the blank are
// rejected, one tone each, and "y" keeps the last set. Starting from Filled also shows that
// generation clears the other fields.
TEST(NewCharacterSheet, RollsStayWithinEightToEighteenAndNRollsAgain) {
  InterfaceFixture f;
  DrawSheetPage1(f.screen(), false);
  std::string keys = "Y";
  for (int i = 0; i < 40; ++i) keys += i % 2 ? "N" : "n";
  keys += "x y";
  f.console.Type(keys);
  std::set<std::string> strengths;
  characters::SheetValues v = Filled();
  NewCharacterSheet(f.interface, f.random, v);
  ASSERT_EQ(v.Strength.size(), 2u);
  const int strength = std::stoi(v.Strength);
  EXPECT_GE(strength, 8);
  EXPECT_LE(strength, 18);
  // Two places, with a leading blank exactly when the score has one digit: 9 is stored as " 9".
  EXPECT_EQ(v.Strength[0] == ' ', strength < 10);
  const auto scores = Abilities(v);
  for (int i = 0; i < 9; ++i) {
    EXPECT_GE(scores[i], 8);
    EXPECT_LE(scores[i], 18);
  }
  EXPECT_EQ(v.Renown, 0);
  EXPECT_EQ(v.Name, "");
  EXPECT_EQ(v.PCStatus, "NPC");
  EXPECT_EQ(v.Level, 0);
  EXPECT_EQ(v.StartingXP, 0);
  EXPECT_EQ(v.Saves[3], "");
  EXPECT_EQ(v.GearWeight[17], 0);
  EXPECT_EQ(v.Psionics[6], "");
  EXPECT_EQ(f.sound.sequences.size(), 2u);  // "x" and " "
  // The screen shows the rolls that were kept.
  EXPECT_EQ(f.screen().RowText(14).substr(20, 2), v.Strength);
  EXPECT_EQ(f.screen().RowText(23).substr(20, 2),
            printout::RightAligned(std::to_string(v.Will), 2));
}

// Each set is seeded from the time of day: a clock that moves between the
// answers gives new sets, one that stands still gives the same set again.
TEST(NewCharacterSheet, EachRollIsSeededFromTheTimeOfDay) {
  // Each call has its own fixture, so runs differ only in the number of re-rolls and in how far
  // the clock moves per key.
  const auto kept_after = [](std::size_t rerolls, int ms_per_key) {
    InterfaceFixture f;
    f.interface.SetKeyHook([&](ui::Key&) { f.clock.Advance(ms_per_key); });
    f.console.Type("y" + std::string(rerolls, 'n') + "y");
    characters::SheetValues v;
    NewCharacterSheet(f.interface, f.random, v);
    return std::pair{v.Strength, Abilities(v)};
  };
  std::set<std::pair<std::string, std::array<int, 10>>> moving;
  for (std::size_t rerolls = 0; rerolls < 6; ++rerolls) moving.insert(kept_after(rerolls, 250));
  // Six runs end on six different times; four distinct sets are enough, which leaves room for a
  // coincidence.
  EXPECT_GT(moving.size(), 3u);
  // With the clock standing still, three refusals bring the same set back each time, so the first
  // and the fourth are equal.
  EXPECT_EQ(kept_after(0, 0), kept_after(3, 0));
}

}  // namespace
}  // namespace sheet
