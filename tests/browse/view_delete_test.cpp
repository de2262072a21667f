// Viewing, deleting and editing the current character from the browse.
#include <gtest/gtest.h>

#include <string>

#include "browse/view_character.h"
#include "characters/character_keys.h"
#include "characters/character_store.h"
#include "characters/sheet_values.h"
#include "db/index_file.h"
#include "sheet/page_values.h"
#include "sheet/sheet_pages.h"
#include "tests/browse/browse_fixture.h"
#include "ui/tones.h"

namespace browse::testing {
namespace {

// These are script fragments, joined with + into the key sequences the tests type ahead.
const std::string kDown = K(ui::kDown), kEnter = K(ui::kEnter), kEsc = K(ui::kEsc);
const std::string kPgDn = K(ui::kPgDn), kPgUp = K(ui::kPgUp), kSnapKey = K(kSnap);

class ViewDeleteTest : public BrowseTest {
 protected:
  // Bob and Carl share the race key ELF (Bob's text is lower case), the status NPC and a class
  // beginning with T, while Anna differs in all three; the searches below depend on that. Numbers
  // follow the order of adding: Anna is 1, Bob 2, Carl 3.
  void SetUp() override {
    OpenDatabase();
    AddStored("Anna", "Human", "Cleric", "PC");
    bob_ = AddStored("Bob", "elf", "Thief", "NPC");
    AddStored("Carl", "Elf", "Thug", "NPC");
    Flush();
  }
  // Stores again each of the three characters that was deleted.
  void Restore() {
    characters::CharacterStore store(engine, database);
    // The name index holds upper-case keys, so the lookups are in capitals while the stored texts
    // keep their case. A character still present is not added a second time.
    if (!store.FindName("ANNA")) AddStored("Anna", "Human", "Cleric", "PC");
    if (!store.FindName("BOB")) AddStored("Bob", "elf", "Thief", "NPC");
    if (!store.FindName("CARL")) AddStored("Carl", "Elf", "Thug", "NPC");
    Flush();
  }
  // A deleted record is recognised by its number being absent from Records().
  bool Live(std::int32_t number) {
    for (const auto& [n, record] : Records()) {
      if (n == number) return true;
    }
    return false;
  }
  std::int32_t bob_ = 0;
};

const char* const kFooters[] = {
    " Press <Q> to Quit or <PgDn> to continue ",
    " <Q> = Quit  <PgUp> = Previous Screen  <PgDn> = Next Page ",
    " <Q> = Quit  <PgUp> = Previous Screen  <PgDn> = Next Page ",
    " <PgUp> = Previous Screen  Other = END ",
};

// The console throws ScriptExhausted when the viewer asks for a key and none is left, so the
// screen at that moment shows the page reached; a normal return means a key left the viewer. PgDn,
// PgDn, PgUp, for example, goes through pages 1, 2, 3, 2. An x is ignored on page 1 but leaves
// page 4, as does PgDn there.
TEST_F(ViewDeleteTest, ViewerKeysPerPage) {
  const struct {
    std::string keys;
    int page;  // the page still shown when the keys ran out; 0: the viewer left
  } cases[] = {
      {"", 1},
      {"x" + kPgUp, 1},
      {kPgDn, 2},
      {kPgDn + kPgDn, 3},
      {kPgDn + kPgDn + kPgDn, 4},
      {kPgDn + kPgUp, 1},
      {kPgDn + kPgDn + kPgUp, 2},
      {kPgDn + kPgDn + kPgDn + kPgUp, 3},
      {"q", 0},
      {kEsc, 0},
      {kPgDn + "Q", 0},
      {kPgDn + kPgDn + kEsc, 0},
      {kPgDn + kPgDn + kPgDn + "q", 0},
      {kPgDn + kPgDn + kPgDn + kEsc, 0},
      {kPgDn + kPgDn + kPgDn + kPgDn, 0},
      {kPgDn + kPgDn + kPgDn + "x", 0},
  };
  character.CurrentRecord = characters::CharacterStore(engine, database).Read(bob_);
  characters::LoadSheet(character.CurrentRecord, character.SheetFields);
  // Set by hand because ViewCharacter is called directly here, without the browse.
  flags.SheetViewMode = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // The exit check expects exactly one banner, so the count must not carry over from earlier
    // cases.
    banners = 0;
    Type(c.keys);
    bool left = true;
    try {
      ViewCharacter(context);
    } catch (const ui::HeadlessConsole::ScriptExhausted&) {
      left = false;
    }
    if (c.page == 0) {
      EXPECT_TRUE(left);
      EXPECT_EQ(banners, 1);
      EXPECT_EQ(Row(25), std::string(80, ' '));
      continue;
    }
    ASSERT_FALSE(left);
    EXPECT_NE(Row(1).find("Page " + std::to_string(c.page)), std::string::npos) << Row(1);
    // Index 1 is column 2, so this compares columns 2 to 79, the 78 columns in which the key line
    // is centred.
    EXPECT_EQ(Row(25).substr(1, 78), CentredIn(kFooters[c.page - 1], 78, kDottedFill));
    EXPECT_EQ(ui.screen().At(2, 25).bg, ui::kRed);
    EXPECT_EQ(ui.screen().At(40, 25).fg, ui::kWhite);
    for (int y = 1; y <= 25; ++y) EXPECT_EQ(Row(y).find("F10"), std::string::npos) << y;
    if (c.page == 1) {
      EXPECT_EQ(Row(3).substr(12, 3), "Bob");  // the values are filled in
    }
  }
}

// Each page is its sheet page with every value filled in (page 2's experience
// total, page 3's weight total), its key line over the bottom border, and no
// edit footer; keys that are not the page's are ignored without a sound.
TEST_F(ViewDeleteTest, EachPageShowsItsValuesAndIgnoresOtherKeysSilently) {
  character.CurrentRecord = characters::CharacterStore(engine, database).Read(bob_);
  characters::LoadSheet(character.CurrentRecord, character.SheetFields);
  // Set after LoadSheet, which fills the same SheetFields from the record. The amounts are not
  // zero, so the totals on pages 2 and 3 have something to show.
  character.SheetFields.XPBonus = 10;
  character.SheetFields.CombatXP = 1000;
  character.SheetFields.GearWeight[0] = 25;
  flags.SheetViewMode = true;
  using Draw = void (*)(ui::Screen&, bool);
  using Show = void (*)(ui::Screen&, const characters::SheetValues&, bool);
  const struct {
    Draw draw;
    Show show;
    std::string keys;
  } pages[] = {
      {sheet::DrawSheetPage1, sheet::ShowSheetValues1, "x" + kPgUp + K(ui::kF10)},
      {sheet::DrawSheetPage2, sheet::ShowSheetValues2, kPgDn + "x" + K(ui::kF10)},
      {sheet::DrawSheetPage3, sheet::ShowSheetValues3, kPgDn + kPgDn + "x" + K(ui::kEnter)},
      {sheet::DrawSheetPage4, sheet::ShowSheetValues4, kPgDn + kPgDn + kPgDn},
  };
  // Each script turns to page i + 1 and, except on page 4, also presses keys that page does not
  // use; on page 4 any other key would leave the viewer. The throw shows that the viewer is still
  // waiting on that page.
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    SCOPED_TRACE(i + 1);
    Type(pages[i].keys);
    EXPECT_THROW(ViewCharacter(context), ui::HeadlessConsole::ScriptExhausted);
    ui::Screen expected;
    pages[i].draw(expected, true);
    pages[i].show(expected, character.SheetFields, true);
    // The key line goes on last because it overwrites part of the border drawn with the page.
    expected.PutText(2, 25, ui::kWhite, ui::kRed, CentredIn(kFooters[i], 78, kDottedFill));
    expected.set_cursor(ui.screen().cursor());  // the cursor is the pages' own business
    EXPECT_EQ(ui.screen(), expected);
  }
  EXPECT_TRUE(ui.sound.sequences.empty());
  EXPECT_EQ(ui.console.bells(), 0);
}

TEST_F(ViewDeleteTest, AHundredRoundTripsThroughThePagesKeepWorking) {
  character.CurrentRecord = characters::CharacterStore(engine, database).Read(bob_);
  characters::LoadSheet(character.CurrentRecord, character.SheetFields);
  flags.SheetViewMode = true;
  // One trip goes from page 1 to 4 and back, six page changes, so q arrives on page 1 after 600 of
  // them.
  for (int i = 0; i < 100; ++i) Type(kPgDn + kPgDn + kPgDn + kPgUp + kPgUp + kPgUp);
  Type("q");
  ViewCharacter(context);
  // A viewer that left early would leave keys in the script.
  EXPECT_TRUE(ui.console.ScriptDone());
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
}

TEST_F(ViewDeleteTest, ViewFromTheBrowseRestoresItsScreen) {
  // The search for b finds Bob and the first snapshot is taken; v opens the viewer, PgDn turns to
  // page 2 and q returns for the second snapshot; the last q leaves the browse. One of the first
  // two operands must be a std::string, since two literals cannot be joined with +.
  Type("n" + std::string("b") + kEnter + kSnapKey + "v" + kPgDn + "q" + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(snapshots[1], snapshots[0]);
  EXPECT_FALSE(flags.SheetViewMode);
}

TEST_F(ViewDeleteTest, PrintHandsTheRecordToThePrintoutAndRestoresTheScreen) {
  std::vector<std::string> printed;
  // The callback paints the whole screen red, so equal snapshots prove that the browse put its own
  // screen back, not merely that nothing was drawn over it.
  browse.print_sheet = [&](const characters::CharacterRecord& record) {
    printed.push_back(record.Name.Value());
    ui.screen().ClearArea(1, 1, 80, 25, ui::kWhite, ui::kRed);
  };
  Type("n" + std::string("c") + kEnter + kSnapKey + "p" + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  EXPECT_EQ(printed, std::vector<std::string>{"Carl"});
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(snapshots[1], snapshots[0]);
}

TEST_F(ViewDeleteTest, DeleteAsksFirstAndNKeepsTheCharacterCurrent) {
  // Snapshot 0 is the browse on Bob, 1 the open question and 2 the screen after N. The x between
  // them is refused and leaves the question open, so the n still answers it.
  Type("n" + std::string("b") + kEnter + kSnapKey + "d" + kSnapKey + "x" + "n" + kSnapKey + "dy" +
       "x" + "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 3u);
  // Index 19 is column 20: the 41 characters fill columns 20 to 60, centred between the frame's
  // sides at 2 and 78.
  EXPECT_EQ(SnapText(1, 1, 11, 80).find("Are you SURE that you want to delete BOB?"), 19u);
  EXPECT_EQ(snapshots[1].At(30, 11).fg, ui::kYellow);
  EXPECT_EQ(snapshots[1].At(30, 11).bg, ui::kRed);
  // The question's window: a double frame from (2, 10) to (78, 12), shadowed.
  EXPECT_EQ(snapshots[1].At(2, 10).ch, 201);
  EXPECT_EQ(snapshots[1].At(78, 12).ch, 188);
  EXPECT_EQ(snapshots[1].At(2, 10).bg, ui::kRed);
  EXPECT_EQ(snapshots[1].At(40, 13).bg, ui::kBlack);  // the shadow over the command bar
  EXPECT_NE(snapshots[1].At(1, 11).bg, ui::kRed);
  // N closed the window and left the browse's screen as it was.
  EXPECT_EQ(snapshots[2], snapshots[0]);
  EXPECT_EQ(ui.interface.OpenWindows(), 0);
  // The sounds are kept in the order they were made, the alarm of the question first.
  EXPECT_EQ(ui.sound.sequences[0], ui::AlarmTone(1));
  EXPECT_EQ(ui.sound.sequences[1], ui::ErrorTone());  // the snapshot key
  EXPECT_EQ(ui.sound.sequences[2], ui::ErrorTone());  // x
  EXPECT_FALSE(Live(bob_));  // the second D, answered Y, found BOB still current
  ExpectFilesAgree();
  // Carl keeps number 3: a deletion does not renumber the records behind it.
  EXPECT_EQ(Keys(0), (KeyList{{"ANNA", 1}, {"CARL", 3}}));
}

TEST_F(ViewDeleteTest, TheKeyThatEndsThePauseIsTheNextCommand) {
  // One idle poll separates the two cases: after 1998 the message still stands, after 1999 the
  // pause has run out and the prompt is back.
  const struct {
    int idle_polls;
    std::string shown;
  } cases[] = {{1998, "* Poof! *"}, {1999, "Your selection?"}};
  for (const auto& c : cases) {
    snapshots.clear();
    // Each case deletes its own Zed, so the three characters from SetUp stay. ZED sorts last in
    // the name index, so Anna is not simply the next entry after it.
    AddStored("Zed");
    Flush();
    Type("n" + std::string("z") + kEnter + "dy");
    ui.console.Idle(c.idle_polls);
    Type(kSnapKey + kDown + kSnapKey + "q");
    ASSERT_TRUE(Browse());
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(Message(0), Name(c.shown)) << c.idle_polls;
    // The message window spans columns 25 to 54: both edges and a column between them are blue,
    // and 24 and 55 lie just outside.
    for (int x : {25, 40, 54}) {
      EXPECT_EQ(snapshots[0].At(x, 11).fg, ui::kYellow) << x;
      EXPECT_EQ(snapshots[0].At(x, 11).bg, ui::kBlue) << x;
    }
    EXPECT_NE(snapshots[0].At(24, 11).bg, ui::kBlue);
    EXPECT_NE(snapshots[0].At(55, 11).bg, ui::kBlue);
    // After the deletion the name index starts again at its first entry.
    EXPECT_EQ(Message(1), Name("Anna"));
    ExpectFilesAgree();
  }
}

TEST_F(ViewDeleteTest, DeletionsAreDurableAndStepsStartAgainAtTheFirstEntry) {
  // In the c row, t finds Bob's THIEF, one Down moves to Carl's THUG and dy deletes Carl, after
  // which Down shows Bob. The n row finds Carl at once and ends on Anna.
  const struct {
    char type;
    std::string text;
    int downs;  // before the deletion
    std::string after_down;
  } cases[] = {{'n', "carl", 0, "Anna"},
               {'r', "el", 1, "Bob"},
               {'c', "t", 1, "Bob"},
               {'s', "npc", 1, "Bob"}};
  for (const auto& c : cases) {
    snapshots.clear();
    SCOPED_TRACE(c.type);
    Type(std::string(1, c.type) + K(ui::kBackspace, 2) + c.text + kEnter + K(ui::kDown, c.downs) +
         "dy" + "x" + kDown + kSnapKey + "q");
    ASSERT_TRUE(Browse());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(Records().size(), 2u);
    ExpectFilesAgree();
    // What this run holds, read before the power loss takes its unsynced pages.
    const RecordList records = Records();
    const std::array<KeyList, characters::kIndexCount> keys = {Keys(0), Keys(1), Keys(2), Keys(3)};
    const DurableState durable = AfterPowerLoss();
    // Equality here means that the removed record and the changes to all four indexes had already
    // been synced when the power went.
    EXPECT_EQ(durable.records, records);
    EXPECT_EQ(durable.keys, keys);
    EXPECT_EQ(Message(0), Name(c.after_down));
    Restore();
  }
}

TEST_F(ViewDeleteTest, ACharacterMissingFromTheNameIndexIsDeletedByItsNumber) {
  std::int32_t number = 0;
  std::string key = "BOB";
  // This takes away just the name entry. The record and its race key stay, so the search for el
  // below can still bring Bob up.
  db::DeleteKey(engine, database.NameIndex, number, key);
  Flush();
  Type("r" + std::string("el") + kEnter + "dy" + kSnapKey + "e");
  EXPECT_FALSE(Browse());  // the refusal waits for a key
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_EQ(Message(0), Name("* Poof! *"));
  EXPECT_FALSE(Live(bob_));
  ExpectFilesAgree();
  EXPECT_EQ(Keys(0), (KeyList{{"ANNA", 1}, {"CARL", 3}}));
  // The name in memory is gone.
  EXPECT_EQ(Row(9).substr(39, 39).find("No player name in memory."), 7u);
}

TEST_F(ViewDeleteTest, EditFromTheBrowseReplacesTheChangedKeysAndShowsTheKeyInMemory) {
  // F1 and two Downs reach the race, which Dwarf replaces; F10 and Esc end the edit. The first
  // snapshot shows the browse after the edit, the second the character after Down.
  Type("n" + std::string("bob") + kEnter + "e" + K(ui::kF1) + K(ui::kDown, 2) + "Dwarf" +
       K(ui::kF10) + K(ui::kEsc) + kSnapKey + kDown + kSnapKey + "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_EQ(SnapText(0, 1, 9, 80).find("Key in memory: BOB"), 30u);
  EXPECT_EQ(snapshots[0].At(40, 9).fg, ui::kLightCyan);
  // Bob and Carl were both under ELF, so the old entry has to be picked by key and number
  // together; by key alone, Carl's could go instead.
  EXPECT_EQ(Keys(1), (KeyList{{"DWARF", bob_}, {"ELF", 3}, {"HUMAN", 1}}));
  ExpectFilesAgree();
  // The name index kept its place on BOB: Down goes on to CARL.
  EXPECT_EQ(Message(1), Name("Carl"));
}

TEST_F(ViewDeleteTest, EditEdgeCasesThroughTheBrowse) {
  // Typing BOB over Bob changes the stored text but not its key, so the index reads the same.
  // Robert moves the entry behind CARL, still with number 2.
  const struct {
    std::string edit;
    std::string stored_name;
    KeyList names;
  } cases[] = {
      {K(ui::kEsc), "Bob", {{"ANNA", 1}, {"BOB", 2}, {"CARL", 3}}},
      {K(ui::kF1) + "BOB" + K(ui::kF10) + K(ui::kEsc),
       "BOB",
       {{"ANNA", 1}, {"BOB", 2}, {"CARL", 3}}},
      {K(ui::kF1) + "Robert" + K(ui::kF10) + K(ui::kEsc),
       "Robert",
       {{"ANNA", 1}, {"CARL", 3}, {"ROBERT", 2}}},
      // Abandoned: nothing is written.
      {K(ui::kEnter) + "Robert" + K(ui::kF10) + K(ui::kEsc) + " ",
       "Bob",
       {{"ANNA", 1}, {"BOB", 2}, {"CARL", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored_name);
    Type("n" + std::string("bob") + kEnter + "e" + c.edit + "q");
    ASSERT_TRUE(Browse());
    EXPECT_EQ(characters::CharacterStore(engine, database).Read(bob_).Name.Value(), c.stored_name);
    EXPECT_EQ(Keys(0), c.names);
    ExpectFilesAgree();
    // Bob again for the next case.
    characters::CharacterStore store(engine, database);
    characters::CharacterRecord bob = store.Read(bob_);
    // Replace is given the keys the record is stored under, so they are taken before the name
    // changes. After the Robert case that is ROBERT; taken later, it would be BOB, which the index
    // does not hold.
    const characters::CharacterKeys keys = characters::KeysOf(bob);
    bob.Name.Assign("Bob");
    store.Replace(bob_, keys, bob);
    Flush();
  }
}

}  // namespace
}  // namespace browse::testing
