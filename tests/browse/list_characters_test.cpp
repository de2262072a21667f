// The character listing: lines, colours, page stops and the total.
#include "browse/list_characters.h"

#include <gtest/gtest.h>

#include <string>

#include "characters/character_store.h"
#include "tests/browse/browse_fixture.h"

namespace browse::testing {
namespace {

const std::string kSnapKey = K(kSnap);

class ListTest : public BrowseTest {
 protected:
  void SetUp() override { OpenDatabase(); }
  // Characters C1 … Cn.
  void AddNumbered(int n) {
    for (int i = 1; i <= n; ++i) AddStored("C" + std::to_string(i), "Elf", "Mage", "PC");
    Flush();
  }
  void Remove(std::int32_t number) {
    characters::CharacterStore store(engine, database);
    store.Delete(number, characters::KeysOf(store.Read(number)));
    Flush();
  }
  // The name at the start of row y of snapshot i, and its colour.
  std::string NameAt(std::size_t i, int y) const {
    const std::string text = SnapText(i, 1, y, 31);
    return text.substr(0, text.find(' '));
  }
  int ColourAt(std::size_t i, int y) const { return snapshots[i].At(1, y).fg; }
};

TEST_F(ListTest, LineLayout) {
  characters::CharacterRecord record = characters::NewCharacter();
  record.Name.Assign("Ivo the Bold");
  record.Race.Assign("Half-elf");
  record.Class.Assign("Ranger");
  record.PCStatus.Assign("PC");
  record.Level = 12;
  EXPECT_EQ(ListingLine(record), "Ivo the Bold" + std::string(19, ' ') + "Half-elf" +
                                     std::string(13, ' ') + "Ranger" + std::string(12, ' ') +
                                     "PC  " + "   12");
}

TEST_F(ListTest, TwentyCharactersStopAfterNineteen) {
  AddNumbered(20);
  Type("x" + kSnapKey + "f" + kSnapKey + kSnapKey + "x" + "n");
  ListCharacters(context);
  ASSERT_EQ(snapshots.size(), 3u);
  // Keys other than the questions' answers are ignored without a sound.
  EXPECT_TRUE(ui.sound.sequences.empty());
  EXPECT_EQ(ui.console.bells(), 0);
  // The order question.
  EXPECT_EQ(SnapText(0, 15, 6, 50), " List in which order? [ (F)orward or (B)ackward ] ");
  EXPECT_EQ(snapshots[0].At(40, 6).fg, ui::kLightCyan);
  EXPECT_EQ(snapshots[0].At(53, 6).fg, ui::kLightCyan);
  EXPECT_EQ(snapshots[0].At(41, 6).fg, ui::kWhite);
  EXPECT_EQ(snapshots[0].At(5, 6).bg, ui::kMagenta);
  EXPECT_EQ(SnapText(0, 25, 2, 30), "The Sagekeep Character Listing");
  EXPECT_EQ(snapshots[0].At(1, 2).bg, ui::kBlue);
  // The first stop: lines 1–19 on rows 6–24.
  for (int line = 1; line <= 19; ++line) {
    EXPECT_EQ(NameAt(1, line + 5), "C" + std::to_string(line));
    EXPECT_EQ(ColourAt(1, line + 5), line % 2 ? ui::kLightCyan : ui::kYellow);
  }
  EXPECT_EQ(SnapText(1, 1, 25, 79),
            CentredIn("[ <Q>uit  <PgUp>  Other = Continue ]", 79, kDottedFill));
  EXPECT_EQ(snapshots[1].At(1, 25).fg, ui::kWhite);
  EXPECT_EQ(snapshots[1].At(1, 25).bg, ui::kBlack);
  EXPECT_FALSE(snapshots[1].cursor().visible);
  // After a key: line 20 scrolled in, and the total.
  EXPECT_EQ(NameAt(2, 23), "C19");
  EXPECT_EQ(NameAt(2, 24), "C20");
  EXPECT_EQ(ColourAt(2, 24), ui::kYellow);
  EXPECT_EQ(SnapText(2, 1, 25, 79), CentredIn("[ Total Players: 20 ]", 79, kDottedFill));
  EXPECT_EQ(snapshots[2].At(1, 25).bg, ui::kRed);
  EXPECT_EQ(snapshots[2].At(79, 25).fg, ui::kWhite);
  EXPECT_EQ(SnapText(2, 1, 5, 80), CentredIn("[ View list again? ]", 80, kDottedFill));
  EXPECT_EQ(snapshots[2].At(1, 5).fg, ui::kWhite);
  EXPECT_EQ(snapshots[2].At(80, 5).bg, ui::kRed);
  // N: the listing leaves rows 5–25 clear.
  for (int y = 5; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << y;
}

TEST_F(ListTest, DeletedRecordsLeaveNoLineAndNoColourSkip) {
  AddNumbered(5);
  Remove(2);
  Remove(4);
  for (const auto& [order, names] : {std::pair{"f", std::vector<std::string>{"C1", "C3", "C5"}},
                                     std::pair{"b", std::vector<std::string>{"C5", "C3", "C1"}}}) {
    snapshots.clear();
    Type(std::string(order) + kSnapKey + "n");
    ListCharacters(context);
    ASSERT_EQ(snapshots.size(), 1u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(NameAt(0, 6 + i), names[static_cast<std::size_t>(i)]) << order;
      EXPECT_EQ(ColourAt(0, 6 + i), i % 2 ? ui::kYellow : ui::kLightCyan) << order;
    }
    EXPECT_EQ(SnapText(0, 1, 9, 80), std::string(80, ' '));
    EXPECT_EQ(SnapText(0, 1, 25, 79), CentredIn("[ Total Players: 3 ]", 79, kDottedFill));
  }
}

TEST_F(ListTest, PgUpAtTheFirstStopStartsAgainAtTheFirstRecord) {
  AddNumbered(25);
  Type("f" + K(ui::kPgUp) + kSnapKey + kSnapKey + "n");
  ListCharacters(context);
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(NameAt(0, 6), "C1");
  EXPECT_EQ(NameAt(0, 24), "C19");
  // The count of lines went back by 38 too, so the colours go on alternating
  // from the last line shown before the stop.
  EXPECT_EQ(ColourAt(0, 6), ui::kYellow);
  EXPECT_EQ(NameAt(1, 24), "C25");
  EXPECT_EQ(SnapText(1, 1, 25, 79), CentredIn("[ Total Players: 25 ]", 79, kDottedFill));
}

TEST_F(ListTest, PgUpGoesBack37RecordsForwardAndBackward) {
  AddNumbered(60);
  const struct {
    std::string keys;      // at the page stops
    std::string last_row;  // row 24 at the stop before the PgUp
    std::string resumed;   // row 6 after it
  } cases[] = {
      // The third stop ends at C57; the listing resumes 37 earlier.
      {"f" + kSnapKey + kSnapKey + K(ui::kPgUp) + kSnapKey + "q", "C38", "C20"},
      // Backward the third stop ends at C4; it resumes 37 later.
      {"b" + kSnapKey + kSnapKey + K(ui::kPgUp) + kSnapKey + "q", "C23", "C41"},
      // At the first stop of a backward listing: the last record.
      {"b" + kSnapKey + K(ui::kPgUp) + kSnapKey + "q", "C42", "C60"},
  };
  for (const auto& c : cases) {
    snapshots.clear();
    Type(c.keys);
    ListCharacters(context);
    ASSERT_GE(snapshots.size(), 2u);
    EXPECT_EQ(NameAt(snapshots.size() - 2, 24), c.last_row) << c.keys;
    EXPECT_EQ(NameAt(snapshots.size() - 1, 6), c.resumed) << c.keys;
  }
}

// With record 30 deleted the second stop comes at record 39 forward and at
// record 22 backward, where going back by 38 just reaches the first (last)
// record: the listing still resumes 37 records away.
TEST_F(ListTest, PgUpThatJustReachesAnEndStillGoesBack37Records) {
  AddNumbered(60);
  Remove(30);
  for (const auto& [order, resumed] : {std::pair{"f", "C2"}, std::pair{"b", "C59"}}) {
    snapshots.clear();
    Type(std::string(order) + kSnapKey + K(ui::kPgUp) + kSnapKey + "q");
    ListCharacters(context);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(NameAt(1, 6), resumed) << order;
  }
}

TEST_F(ListTest, QAtAStopLeavesWithoutATotal) {
  AddNumbered(19);
  Type("f" + std::string("q"));
  ListCharacters(context);
  EXPECT_TRUE(ui.console.ScriptDone());
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(Row(y), std::string(80, ' ')) << y;
}

TEST_F(ListTest, DecliningToChooseADatabaseReturnsWithTheWorkAreaClear) {
  ui.screen().ClearArea(1, 1, 80, 25, ui::kWhite, ui::kRed);  // what the menu showed
  characters::CloseDatabase(engine, database);
  Type(kSnapKey + "n" + K(ui::kEnter));
  ListCharacters(context);
  EXPECT_TRUE(ui.console.ScriptDone());
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 19, 12, 40), " No database selected.  Choose one now? ");
  // The question comes on a cleared work area.
  EXPECT_EQ(snapshots[0].At(40, 20).bg, ui::kBlack);
  EXPECT_EQ(snapshots[0].At(40, 4).bg, ui::kRed);
  // The rows above the work area keep the menu's screen; no header is drawn.
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(ui.screen().At(40, y).bg, ui::kRed) << y;
  for (int y = 6; y <= 25; ++y) {
    EXPECT_EQ(Row(y), std::string(80, ' ')) << y;
    EXPECT_EQ(ui.screen().At(40, y).bg, ui::kBlack) << y;
  }
}

TEST_F(ListTest, AnEmptyDatabaseShowsATotalOfNoneAndYListsAgain) {
  Type("f" + kSnapKey + "y" + kSnapKey + "b" + "n");
  ListCharacters(context);
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(SnapText(0, 1, 25, 79), CentredIn("[ Total Players: 0 ]", 79, kDottedFill));
  EXPECT_EQ(SnapText(1, 15, 6, 50), " List in which order? [ (F)orward or (B)ackward ] ");
  EXPECT_EQ(SnapText(1, 25, 2, 30), "The Sagekeep Character Listing");
}

}  // namespace
}  // namespace browse::testing
