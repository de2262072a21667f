/*
 * Runs the sort and extract feature from scripted keys on in-memory files and checks the screens
 * it shows and the files it leaves. Each test starts with a newly made CAMP database of six
 * records, two of them freed. A script ending in q lets the visit return through the operation
 * menu; one that runs out throws at the next wait, which leaves the screen standing for a check.
 * Locks, read-only flags, refused creates and failed renames are set up before the visit to reach
 * the paths where files must stay as they were.
 */
#include "sortx/sort_and_extract.h"

#include <gtest/gtest.h>

#include <cstring>

#include "characters/change_marker.h"
#include "characters/database_lock.h"
#include "opening/interrupted_sort.h"
#include "testing/headless_console.h"
#include "tests/sortx/sortx_fixture.h"
#include "tests/support/snapshot_console.h"
#include "ui/tones.h"

namespace sortx::testing {
namespace {

// Records are numbered from 1 in this order, so kCast[i] is record i + 1. The mixed capitals and
// the equal levels of Zed and Brun give the sorts something to decide.
const std::vector<Character> kCast = {
    {"Zed", "Human", "Thief", "PC", 3},    {"gone", "Orc", "Fighter", "NPC", 1},
    {"abe", "Elf", "Cleric", "PC", 9},     {"Brun", "dwarf", "thief", "NPC", 3},
    {"gone2", "Orc", "Fighter", "NPC", 1}, {"Mara", "human", "Ranger", "pc", 12},
};
// Record numbers, not positions in kCast: 2 and 5 are "gone" and "gone2".
const std::vector<std::int32_t> kDeleted = {2, 5};
const Character& Zed = kCast[0];
const Character& Abe = kCast[2];
const Character& Brun = kCast[3];
const Character& Mara = kCast[5];

class SortAndExtractTest : public SortxTest {
 protected:
  void SetUp() override { MakeDatabase("CAMP.DAT", kCast, kDeleted); }
  // A visit of the feature with these keys.
  void Visit(std::string_view keys) {
    // The keys are queued before the call, because it returns only when the visit is over; a
    // script without the final way out would throw instead.
    ui.console.Type(keys);
    SortAndExtract(ui.interface, engine_, "CAMP.DAT");
  }
  // A visit that stops where the screen waits for a key after `keys`.
  void VisitUntilWait(std::string_view keys) {
    ui.console.Type(keys);
    EXPECT_THROW(SortAndExtract(ui.interface, engine_, "CAMP.DAT"),
                 ui::HeadlessConsole::ScriptExhausted);
  }
};

// A visit on a terminal that keeps every screen it shows, for the counts
// and progress lines that stand only a moment.
class ShownLinesTest : public SortAndExtractTest {
 protected:
  void VisitShowingAll(std::string_view keys, const std::string& database = "CAMP.DAT") {
    console_.set_every_present(true);
    console_.Type(keys);
    SortAndExtract(interface_, engine_, database);
  }
  // The first screen shown with `text` centred on `row`, `fg` on black;
  // -1 when none was.
  int FirstShowing(int row, std::string_view text, int fg) const {
    // Columns count from 1 and RowText offsets from 0. A text of 20 characters starts at column
    // 30, which is offset 29. Only the colours of its first cell are checked.
    const int x = 40 - static_cast<int>(text.size()) / 2;
    const auto& shots = console_.shots();
    for (std::size_t i = 0; i < shots.size(); ++i) {
      const ui::Screen& screen = shots[i].screen;
      if (screen.RowText(row).substr(x - 1, text.size()) == text && screen.At(x, row).fg == fg &&
          screen.At(x, row).bg == ui::kBlack) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // console_ has to be declared before interface_, which is constructed with it; members are
  // initialised in order of declaration.
  ui::testing::SnapshotConsole console_{true};
  ui::Interface interface_{console_, ui.clock, ui.sound};
};

TEST_F(ShownLinesTest, TheSortCountsTheLiveRecordsAndShowsEveryRecordNumber) {
  VisitShowingAll("snq");
  const int reading = FirstShowing(10, "Reading 4 record(s).", ui::kWhite);
  const int sorted = FirstShowing(12, "4 record(s) sorted.", ui::kWhite);
  const int writing = FirstShowing(12, "Writing 4 record(s).", ui::kYellow);
  const int indexes = FirstShowing(12, "Summoning index files. Please wait.", ui::kLightCyan);
  const int done = FirstShowing(12, "Done with database sort.", ui::kYellow);
  // Only the first stage needs a check against -1: a later stage that was not shown would be -1
  // and fail to come after the one before it.
  EXPECT_GE(reading, 0);
  EXPECT_LT(reading, sorted);
  EXPECT_LT(sorted, writing);
  EXPECT_LT(writing, indexes);
  EXPECT_LT(indexes, done);
  // Free records 2 and 5 are counted through too, and nothing past the file.
  for (int rec_no = 1; rec_no <= 6; ++rec_no) {
    SCOPED_TRACE(rec_no);
    // The two blanks at the end count towards the centring: with a one-digit number the text has
    // 13 characters and is looked for at column 34.
    const int shown = FirstShowing(12, "Record #: " + std::to_string(rec_no) + "  ", ui::kYellow);
    EXPECT_GE(shown, reading);
    EXPECT_LT(shown, sorted);
  }
  EXPECT_EQ(FirstShowing(12, "Record #: 7  ", ui::kYellow), -1);
}

// With free records only, and with no records at all.
TEST_F(ShownLinesTest, SortingNoLiveRecordsCountsZeroAndIsDone) {
  MakeDatabase("FREED.DAT", {{"a"}, {"b"}}, {1, 2});
  MakeDatabase("VOID.DAT", {});
  for (const char* database : {"FREED.DAT", "VOID.DAT"}) {
    SCOPED_TRACE(database);
    VisitShowingAll("snq", database);
    EXPECT_GE(FirstShowing(10, "Reading 0 record(s).", ui::kWhite), 0);
    EXPECT_GE(FirstShowing(12, "0 record(s) sorted.", ui::kWhite), 0);
    EXPECT_GE(FirstShowing(12, "Writing 0 record(s).", ui::kYellow), 0);
    EXPECT_GE(FirstShowing(12, "Done with database sort.", ui::kYellow), 0);
  }
}

TEST_F(ShownLinesTest, TheExtractionShowsEveryRecordNumber) {
  // x extracts into NEW, n with ZED selects by name, Esc declines the sort and q quits. The count
  // runs over all six records although only Zed is copied.
  VisitShowingAll("xNEW\rnZED\r\x1bq");
  const int opening = FirstShowing(20, "Opening files.", ui::kWhite);
  const int extracting = FirstShowing(20, "Extracting characters.", ui::kWhite);
  EXPECT_GE(opening, 0);
  EXPECT_LT(opening, extracting);
  for (int rec_no = 1; rec_no <= 6; ++rec_no) {
    SCOPED_TRACE(rec_no);
    EXPECT_GE(FirstShowing(12, "Record #: " + std::to_string(rec_no) + "  ", ui::kYellow),
              extracting);
  }
  EXPECT_EQ(Records("NEW.DAT"), (std::vector<Character>{Zed}));
}

TEST_F(ShownLinesTest, TheMenuAndQuestionsStandWhereTheyShould) {
  // F9 after the keys takes a shot of the screen they lead to: 0 is the operation menu, 1 the
  // target name, 2 the choice of field, 3 the level question and 4 the level test.
  const auto type = [&](std::string_view keys) {
    console_.Type(keys);
    console_.Press(ui::kF9);
  };
  console_.set_terminal(&interface_);
  type("");
  type("x");
  type("NEW\r");
  type("l");
  type("\r");
  console_.Type("g\x1bq");
  SortAndExtract(interface_, engine_, "CAMP.DAT");
  const auto& shots = console_.shots();
  // Has to stop the test when it fails, as the lines below index shots 0 to 4 directly.
  ASSERT_EQ(shots.size(), 5u);
  const auto centred = [&](int shot, int row, std::string_view text, int fg, int bg) {
    const ui::Screen& screen = shots[shot].screen;
    const int x = 40 - static_cast<int>(text.size()) / 2;
    return screen.RowText(row).substr(x - 1, text.size()) == text && screen.At(x, row).fg == fg &&
           screen.At(x, row).bg == bg;
  };
  const auto cell = [&](int shot, int x, int y) { return shots[shot].screen.At(x, y); };
  // The operation menu: its divider, its lines and the white letters.
  EXPECT_TRUE(centred(0, 11, "Type of operation to be done:", ui::kYellow, ui::kBlue));
  EXPECT_EQ(cell(0, 10, 12).ch, 204);
  EXPECT_EQ(cell(0, 71, 12).ch, 185);
  EXPECT_TRUE(centred(0, 13, "X - Extract and sort", ui::kWhite, ui::kBlue));
  EXPECT_TRUE(centred(0, 14, "S - Sort database   ", ui::kWhite, ui::kBlue));
  EXPECT_TRUE(centred(0, 15, "Q - Quit            ", ui::kWhite, ui::kBlue));
  // This menu line starts in column 30, so column 31 is the first cell after the white letter X.
  EXPECT_EQ(cell(0, 31, 13).fg, ui::kLightGreen);
  // The target name, with ".DAT" after its field.
  EXPECT_TRUE(centred(1, 11, "Enter database name to extract players to:", ui::kYellow, ui::kBlue));
  EXPECT_EQ(shots[1].screen.RowText(13).substr(41, 4), ".DAT");
  EXPECT_EQ(cell(1, 42, 13).bg, ui::kRed);
  // "Extract by:" with its letters in yellow.
  EXPECT_TRUE(centred(2, 8, "Extract by: (N)ame, (R)ace, (C)lass, (P)CStatus, (L)evel?",
                      ui::kLightCyan, ui::kBlack));
  // The line has 57 characters and starts in column 12, which puts the letters N, R, C, P and L in
  // these columns and the bracket after N in column 26.
  for (const int x : {25, 33, 41, 50, 62}) EXPECT_EQ(cell(2, x, 8).fg, ui::kYellow) << x;
  EXPECT_EQ(cell(2, 26, 8).fg, ui::kLightCyan);
  // The level question, then the level test in a window over it.
  EXPECT_TRUE(centred(3, 10, "Extract characters with LEVEL of:", ui::kYellow, ui::kBlue));
  EXPECT_EQ(shots[3].windows, 1);
  EXPECT_TRUE(centred(4, 11, "SELECT ONE:", ui::kYellow, ui::kBlue));
  const char* tests[] = {"G)reater than or equal to", "L)ess than or equal to", "E)qual to"};
  for (int row = 13; row <= 15; ++row) {
    EXPECT_EQ(shots[4].screen.RowText(row).substr(27, std::strlen(tests[row - 13])),
              tests[row - 13]);
    EXPECT_EQ(cell(4, 28, row).fg, ui::kYellow);
    EXPECT_EQ(cell(4, 29, row).fg, ui::kWhite);
  }
  EXPECT_EQ(shots[4].windows, 2);
}

TEST_F(SortAndExtractTest, SortKeepsExactlyTheLiveRecordsInTheChosenOrder) {
  // Capitals do not count in the order: "dwarf" comes before "Elf", though a small d has the
  // higher byte value. Characters that tie are not always put in order of name: Brun comes before
  // Zed at level 3, yet Abe is last among those with status PC.
  const struct {
    char key;
    std::vector<Character> order;
  } cases[] = {
      {'n', {Abe, Brun, Mara, Zed}}, {'R', {Brun, Abe, Mara, Zed}}, {'c', {Abe, Mara, Brun, Zed}},
      {'p', {Brun, Mara, Zed, Abe}}, {'l', {Brun, Zed, Abe, Mara}},
  };
  // The cases share one CAMP.DAT, so each sort starts from the order the case before it left, and
  // only the first one meets the freed records.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.key));
    Visit(std::string("s") + c.key + "q");
    EXPECT_EQ(Records("CAMP.DAT"), c.order);
    EXPECT_EQ(FreeCount("CAMP.DAT"), 0);
    EXPECT_EQ(IndexDisagreement("CAMP.DAT"), "");
    EXPECT_FALSE(Exists("CAMP.@@@"));
    EXPECT_FALSE(Exists("SOWRK.$$$"));
  }
}

TEST_F(SortAndExtractTest, AnotherCampaignWhoseNameDiffersOnlyInCaseIsLeftAlone) {
  MakeDatabase("OTHER.DAT", {{"Quill"}, {"Ash"}});
  const std::vector<std::uint8_t> other = Bytes("OTHER.DAT");
  // The database is built under another name and its bytes are then stored as camp.dat; the memory
  // files tell that name from CAMP.DAT by case.
  memory_.Remove("OTHER.DAT");
  memory_.SetContents("camp.dat", other);
  Visit("snq");
  EXPECT_EQ(Records("CAMP.DAT"), (std::vector<Character>{Abe, Brun, Mara, Zed}));
  EXPECT_EQ(*memory_.Contents("camp.dat"), other);
  EXPECT_EQ(IndexDisagreement("CAMP.DAT"), "");
}

TEST_F(SortAndExtractTest, SortingADatabaseWithoutLiveRecordsLeavesItEmpty) {
  MakeDatabase("VOID.DAT", {{"a"}, {"b"}}, {1, 2});
  ui.console.Type("snq");
  SortAndExtract(ui.interface, engine_, "VOID.DAT");
  // One record's length is what the header alone takes up, so no record is left, live or free.
  EXPECT_EQ(Bytes("VOID.DAT").size(), characters::kCharacterRecordSize);
  EXPECT_EQ(FreeCount("VOID.DAT"), 0);
  EXPECT_EQ(IndexDisagreement("VOID.DAT"), "");
}

TEST_F(SortAndExtractTest, ExtractCopiesMatchesOnceAndALaterSortWorksOnTheTarget) {
  const std::vector<std::uint8_t> camp = Bytes("CAMP.DAT");
  // Level G 0 copies every live character; Esc at "Sort by:" leaves them
  // in the order they were read.
  Visit("xNEW\rl\rg\x1bq");
  // An empty answer to the level question counts as 0. The reading order is that of the records:
  // 1, 3, 4 and 6, with the freed ones passed over.
  EXPECT_EQ(Records("NEW.DAT"), (std::vector<Character>{Zed, Abe, Brun, Mara}));
  EXPECT_EQ(IndexDisagreement("NEW.DAT"), "");
  // Again: every name is there already; then S sorts the extracted database.
  Visit("xNEW\rl\rg\x1bsnq");
  EXPECT_EQ(Records("NEW.DAT"), (std::vector<Character>{Abe, Brun, Mara, Zed}));
  EXPECT_EQ(IndexDisagreement("NEW.DAT"), "");
  EXPECT_EQ(Bytes("CAMP.DAT"), camp);
}

TEST_F(SortAndExtractTest, ExtractByTextMatchesWholeFieldsAndAsksForTheSort) {
  VisitUntilWait("xPARTY\rrHUMAN\r");
  EXPECT_TRUE(ShownOnRow(8, "Extraction done.  Please select type of sort:"));
  EXPECT_TRUE(ShownOnRow(10, "Sort by: (N)ame, (R)ace, (C)lass, (P)CStatus, (L)evel?"));
  EXPECT_EQ(ui.console.shown().At(23, 10).fg, ui::kYellow);
  EXPECT_EQ(ui.console.shown().At(24, 10).fg, ui::kLightCyan);
  // The copied characters are in the file before the sort question is answered, although this
  // visit never gets past it.
  EXPECT_EQ(Records("PARTY.DAT"), (std::vector<Character>{Zed, Mara}));
  Visit("xPARTY\rnHUM\rlq");  // a prefix copies nothing; sorted by level
  EXPECT_EQ(Records("PARTY.DAT"), (std::vector<Character>{Zed, Mara}));
  EXPECT_EQ(IndexDisagreement("PARTY.DAT"), "");
}

// A target another program has open is not offered read-only: it is
// refused, and nothing is extracted.
TEST_F(SortAndExtractTest, ATargetHeldByAnotherProgramIsRefused) {
  MakeDatabase("PARTY.DAT", {Mara});
  const std::vector<std::uint8_t> party = Bytes("PARTY.DAT");
  characters::DatabaseLock held;
  ASSERT_EQ(held.Acquire(memory_, "PARTY.DAT"), characters::LockOutcome::kTaken);
  VisitUntilWait("xPARTY\rrHUMAN\r");
  bool told = false, asked = false;
  for (int row = 1; row <= 25; ++row) {
    told = told || ShownOnRow(row, "PARTY.DAT is open in another Sagekeep program.");
    asked = asked || ShownOnRow(row, "Open it read-only?");
  }
  EXPECT_TRUE(told);
  EXPECT_FALSE(asked);
  bool said = false;
  for (int row = 1; row <= 25; ++row) said = said || ShownOnRow(row, "Nothing was extracted.");
  EXPECT_TRUE(said);
  EXPECT_EQ(Bytes("PARTY.DAT"), party);
}

TEST_F(SortAndExtractTest, EscBeforeTheExtractionOpensAndCreatesNothing) {
  const std::vector<std::uint8_t> camp = Bytes("CAMP.DAT");
  // The first script leaves at the target name, the second at the choice of field, and the last
  // two go one question further before they turn back.
  for (const char* keys : {"x\x1bq", "xNEW\r\x1bq", "xNEW\rn\x1b\x1bq", "xNEW\rl\x1bg\x1bq"}) {
    SCOPED_TRACE(keys);
    Visit(keys);
    EXPECT_FALSE(Exists("NEW.DAT"));
    EXPECT_FALSE(Exists("NEW.NDX"));
    EXPECT_EQ(Bytes("CAMP.DAT"), camp);
    // Each window opened for a question has to be closed again on the way back.
    EXPECT_EQ(ui.interface.OpenWindows(), 0);
  }
}

TEST_F(SortAndExtractTest, BadTargetNamesSoundTheErrorToneAndAreAskedAgain) {
  // The first three names are refused: one has a dot, one a blank, and CAMP is the database being
  // extracted from. Esc then gives up and q quits.
  Visit("xA.B\rA B\rCAMP\r\r\x1bq");
  EXPECT_EQ(ui.sound.sequences,
            (std::vector<std::vector<ui::Tone>>(3, ui::ErrorTone())));  // the empty one is silent
  // Six includes the two freed records, which stay in the file because nothing was sorted.
  EXPECT_EQ(Records("CAMP.DAT").size(), 6u);
  EXPECT_FALSE(Exists("A.DAT"));
}

TEST_F(SortAndExtractTest, ATargetWithAMissingIndexGetsIndexesThatMatchItsData) {
  MakeDatabase("NEW.DAT", {{"Ivo", "Human", "Thief", "PC", 2}});
  memory_.Remove("NEW.RDX");
  memory_.Remove("NEW.SDX");
  Visit("xNEW\rl\rg\x1bq");
  // Ivo, who was there before, and the four live characters of CAMP.
  EXPECT_EQ(Records("NEW.DAT").size(), 5u);
  EXPECT_EQ(IndexDisagreement("NEW.DAT"), "");
}

TEST_F(SortAndExtractTest, ATargetThatCannotBeCreatedEndsTheProgram) {
  faulty_.RefuseCreate("NEW.DAT");
  ui.console.Type("xNEW\rl\rg ");
  EXPECT_TRUE(EndsProgram([&] { SortAndExtract(ui.interface, engine_, "CAMP.DAT"); }));
  EXPECT_TRUE(ShownOnRow(11, "ERROR - Unable to create database!"));
  EXPECT_TRUE(ShownOnRow(12, "Database functions disabled"));
  EXPECT_FALSE(Exists("NEW.DAT"));
  EXPECT_EQ(Records("CAMP.DAT").size(), 6u);
}

// An existing target that cannot take the characters (not a database, or
// read-only) is explained, left byte for byte as it was, and the visit goes
// on at the operation menu instead of ending the program.
TEST_F(SortAndExtractTest, AnExistingTargetThatIsRefusedIsLeftAloneAndTheVisitGoesOn) {
  const struct {
    const char* name;
    bool database;  // a sound database that is read-only, or a text file
    const char* shown;
  } cases[] = {{"TEXT", false, "ERROR - TEXT.DAT is not a database!"},
               {"LOCKED", true, "LOCKED.DAT is read-only."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string data_file = std::string(c.name) + ".DAT";
    if (c.database) {
      MakeDatabase(data_file, {{"Ivo", "Human", "Thief", "PC", 2}});
      // Set only after the database is made, since making it has to write the file.
      memory_.SetReadOnly(data_file, true);
    } else {
      memory_.SetContents(data_file, {'n', 'o', 't', 'e', 's', '\n'});
    }
    const std::vector<std::uint8_t> before = Bytes(data_file);
    ui.console.Type(std::string("x") + c.name + "\rl\rg");
    VisitUntilWait("");
    EXPECT_TRUE(ShownOnRow(11, c.shown)) << Shown(11);
    Visit(" q");  // the key for the notice, then Quit: no end of the program
    EXPECT_EQ(Bytes(data_file), before);
  }
}

TEST_F(SortAndExtractTest, ALeftoverSortCopyIsNeverTouched) {
  // A sort moves the data file to this name, so going ahead would put the leftover copy at risk.
  // Three arbitrary bytes are enough here, as the test only asks that they do not change.
  memory_.SetContents("CAMP.@@@", {1, 2, 3});
  const std::vector<std::uint8_t> camp = Bytes("CAMP.DAT");
  VisitUntilWait("sn");
  EXPECT_TRUE(ShownOnRow(10, "CAMP.@@@ is left over from a sort that was cut short."));
  EXPECT_EQ(Bytes("CAMP.@@@"), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(Bytes("CAMP.DAT"), camp);
}

// A read-only database can be extracted from, but not sorted: the sort
// would replace its data file and every index file.
TEST_F(SortAndExtractTest, AReadOnlyDatabaseIsExtractedFromButNeverSorted) {
  // One read-only file is enough to stop the sort, whether it is the data file or an index.
  for (const char* read_only : {"CAMP.DAT", "CAMP.CDX"}) {
    SCOPED_TRACE(read_only);
    memory_.SetReadOnly(read_only, true);
    std::vector<std::vector<std::uint8_t>> before;
    for (const char* name : {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
      before.push_back(Bytes(name));
    }
    VisitUntilWait("sn");
    EXPECT_TRUE(ShownOnRow(11, std::string(read_only) + " is read-only."));
    EXPECT_TRUE(ShownOnRow(12, "The database cannot be sorted."));
    Visit("xNEW\rl\rg\x1bq");
    EXPECT_EQ(Records("NEW.DAT"), (std::vector<Character>{Zed, Abe, Brun, Mara}));
    std::size_t i = 0;
    for (const char* name : {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
      EXPECT_EQ(Bytes(name), before[i++]) << name;
    }
    EXPECT_FALSE(Exists("CAMP.@@@"));
    // Puts the files back for the next round, which must again be able to create NEW from nothing.
    memory_.SetReadOnly(read_only, false);
    for (const char* name : {"NEW.DAT", "NEW.NDX", "NEW.RDX", "NEW.CDX", "NEW.SDX", "NEW.CHG"}) {
      memory_.Remove(name);
    }
  }
}

TEST_F(SortAndExtractTest, AFailedSortPutsTheOldFileBackAndSaysSo) {
  const std::vector<std::uint8_t> camp = Bytes("CAMP.DAT");
  const std::vector<std::uint8_t> names = Bytes("CAMP.NDX");
  // With only 100 bytes to be had the sort gives up, and the old data, the name index and the
  // marker all have to be as before.
  engine_.AvailableMemory = [] { return std::uint64_t{100}; };
  VisitUntilWait("sn");
  EXPECT_TRUE(ShownOnRow(12, "Error:  not enough memory to sort"));
  EXPECT_TRUE(ShownOnRow(14, "CAMP.DAT was left as it was."));
  EXPECT_EQ(Bytes("CAMP.DAT"), camp);
  EXPECT_EQ(Bytes("CAMP.NDX"), names);
  EXPECT_FALSE(Exists("CAMP.@@@"));
  EXPECT_FALSE(Exists("SOWRK.$$$"));
  EXPECT_FALSE(characters::ChangeMarkerFound(memory_, "CAMP.DAT")) << "the marker is put back";
}

// Another program has the database open: nothing is sorted, nothing moved.
TEST_F(SortAndExtractTest, ADatabaseHeldByAnotherProgramIsNotSorted) {
  const std::vector<std::uint8_t> camp = Bytes("CAMP.DAT");
  characters::DatabaseLock held;
  ASSERT_EQ(held.Acquire(memory_, "CAMP.DAT"), characters::LockOutcome::kTaken);
  VisitUntilWait("sn");
  bool told = false;
  for (int row = 1; row <= 25; ++row)
    told = told || ShownOnRow(row, "The database cannot be sorted now.");
  EXPECT_TRUE(told);
  EXPECT_EQ(Bytes("CAMP.DAT"), camp);
  EXPECT_FALSE(Exists("CAMP.@@@"));
}

TEST_F(SortAndExtractTest, ADataFileThatCannotBeRenamedIsLeftAlone) {
  const std::vector<std::uint8_t> camp = Bytes("CAMP.DAT");
  // The first rename of the visit is the one that moves the old data out of the way, so failing it
  // stops the sort while CAMP.DAT is still in place.
  faulty_.FailNth(os::IoKind::kRename, 1);
  VisitUntilWait("sn");
  EXPECT_TRUE(ShownOnRow(12, "Unable to rename CAMP.DAT to CAMP.@@@."));
  EXPECT_EQ(Bytes("CAMP.DAT"), camp);
  EXPECT_FALSE(Exists("CAMP.@@@"));
}

}  // namespace
}  // namespace sortx::testing
