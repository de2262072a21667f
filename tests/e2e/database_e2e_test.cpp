// Databases through the real program: one created from the main menu, with
// its five files on disk, and one written beforehand whose indexes the menu
// rebuilds from its live records.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "characters/character_record.h"
#include "characters/database.h"
#include "db/data_file.h"
#include "db/index_file.h"
#include "tests/e2e/database_on_disk.h"
#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

// Waiting for this text is how the tests know the main menu is up and ready for a letter.
constexpr char kMenuText[] = " Quit to DOS";  // capture-pane drops trailing blanks

// gtest builds a new fixture for each test, so `here`, the directory the program runs in, is not
// shared between tests.
class DatabaseE2e : public ::testing::Test {
 protected:
  void SetUp() override { SAGEKEEP_REQUIRE_TMUX(); }

  std::vector<std::string> FilesHere() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(here.path()))
      names.push_back(entry.path().filename().string());
    // A directory iterator gives names in no fixed order; sorting lets the tests compare the whole
    // list, so that a file too many fails as surely as one missing.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Opens the database `typed` from the main menu and waits until the status
  // line names `shown`.
  static void OpenFromMenu(TmuxSession& tmux, const std::string& typed, const std::string& shown,
                           bool create) {
    // ASSERT_TRUE returns from the function it stands in, which is why this helper is void. Each
    // wait comes before the next key, so nothing is typed at a prompt that is not up yet.
    ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
    tmux.Type("g");
    ASSERT_TRUE(tmux.WaitForText("Enter name of database:")) << tmux.Screen();
    tmux.Type(typed);
    tmux.SendKeys("Enter");
    if (create) {
      ASSERT_TRUE(tmux.WaitForText("File does not exist. Create it?")) << tmux.Screen();
      tmux.SendKeys("Enter");  // "Y" is the preset answer
    }
    // Row 23 is the 24th and counts from 0. Looking only there keeps the name just typed at the
    // prompt from passing for an opened database.
    ASSERT_TRUE(tmux.WaitUntil([&] {
      return tmux.Rows()[23].find("Database:  " + shown) != std::string::npos;
    })) << tmux.Screen();
  }

  // Needs the main menu to be up, or about to be. ExitStatus is read only after the exit has been
  // seen, and the tests look at the files after that.
  static void Quit(TmuxSession& tmux) {
    tmux.Type("q");
    ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
    EXPECT_EQ(tmux.ExitStatus(), 0);
  }

  TempDirectory here;
};

// Reads four bytes, lowest first: 05 01 00 00 gives 1 << 8 | 5 = 261, and FF FF FF FF gives -1.
// The uint8_t cast stops a byte of 0x80 or more from spreading its sign over the higher bits. The
// caller must make sure that offset + 4 lies within `bytes`.
std::int32_t Int32At(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
  return static_cast<std::int32_t>(value);
}

TEST_F(DatabaseE2e, NewDatabaseHasFiveFilesEachHoldingOnlyAFreshHeader) {
  {
    // The session lives in its own block, so it is over before the files are examined.
    TmuxSession tmux(here.path(), {"-S"});
    ASSERT_TRUE(tmux.started());
    // A typed extension is replaced by ".DAT".
    OpenFromMenu(tmux, "camp.txt", "CAMP.DAT", /*create=*/true);
    Quit(tmux);
  }
  // The five files, and the change marker that holds the lock, reading "0".
  EXPECT_EQ(FilesHere(), (std::vector<std::string>{"CAMP.CDX", "CAMP.CHG", "CAMP.DAT", "CAMP.NDX",
                                                   "CAMP.RDX", "CAMP.SDX"}));
  // Record 0 of each file: FreeHead -1, FreeCount 0, RootRef 0 (an empty
  // index), the record size, zeros up to the record size; nothing behind it.
  const struct {
    const char* file;
    // The size of one record, and here of the whole file. For CAMP.NDX it is 26 * 39 + 5 = 1019,
    // where 30 is the key length the name index is also made with in the next test.
    int rec_size;
  } kHeaders[] = {{"CAMP.DAT", 3350},
                  {"CAMP.NDX", 26 * (30 + 9) + 5},
                  {"CAMP.RDX", 26 * (20 + 9) + 5},
                  {"CAMP.CDX", 26 * (17 + 9) + 5},
                  {"CAMP.SDX", 26 * (3 + 9) + 5}};
  for (const auto& header : kHeaders) {
    SCOPED_TRACE(header.file);
    const std::string bytes = FileBytes(here.path() / header.file);
    // This must stop the test, since the checks below index into `bytes`; a missing file reads as
    // an empty string and ends here too.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(header.rec_size));
    EXPECT_EQ(Int32At(bytes, 0), -1);
    EXPECT_EQ(Int32At(bytes, 4), 0);
    EXPECT_EQ(Int32At(bytes, 8), 0);
    // The size is a two-byte number, low byte first: 3350 is stored as 16 0D in hex, 22 + 13 *
    // 256.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[12]) | static_cast<std::uint8_t>(bytes[13]) << 8,
              header.rec_size);
    EXPECT_EQ(bytes.find_first_not_of('\0', 14), std::string::npos);
  }
}

TEST_F(DatabaseE2e, RebuildFromTheMenuIndexesExactlyTheLiveRecords) {
  const std::filesystem::path data = here.path() / "CAMP.DAT";
  {
    EngineOnDisk disk;
    db::Engine& engine = disk.engine();
    db::DataFile file;
    db::MakeFile(engine, file, data.string(), characters::kCharacterRecordSize);
    ASSERT_TRUE(engine.OK);
    // Added in this order, they are records 1 to 6. The mixed case of the texts shows whether the
    // keys are folded to capitals.
    const struct {
      const char *name, *race, *class_name, *status;
    } kCharacters[] = {
        {"Ivo", "Human", "Thief", "PC"},
        {"Gone", "Orc", "Fighter", "NPC"},
        {"mara of the vale", "half-elf", "Ranger", "pc"},
        {"IVO", "Dwarf", "Cleric", "NPC"},  // same name key as record 1
        {"Zed", "Gnome", "Bard", "NPC"},
        {"Brun", "Human", "thief", "NPC"},
    };
    for (const auto& c : kCharacters) {
      characters::CharacterRecord record = characters::NewCharacter();
      record.Name.Assign(c.name);
      record.Race.Assign(c.race);
      record.Class.Assign(c.class_name);
      record.PCStatus.Assign(c.status);
      std::int32_t rec_no = 0;
      db::AddRec(engine, file, rec_no, characters::EncodeRecord(record));
    }
    // Both deletes follow the last add, so Ivo, mara, IVO and Brun keep the numbers 1, 3, 4 and 6
    // that the expected entries name.
    db::DeleteRec(engine, file, 2);
    db::DeleteRec(engine, file, 5);
    db::CloseFile(engine, file);
    // A stale name index: its key for the deleted record must go.
    db::IndexFile stale;
    // Only the name index exists beforehand; the other three must come from the program.
    db::MakeIndex(engine, stale, (here.path() / "CAMP.NDX").string(), 30, false);
    std::string key = "GONE";
    db::AddKey(engine, stale, 2, key);
    db::CloseIndex(engine, stale);
  }
  // Taken after CloseFile and before the program starts, so a later difference can only come from
  // the program's run.
  const std::string data_before = FileBytes(data);
  {
    TmuxSession tmux(here.path(), {"-S"});
    ASSERT_TRUE(tmux.started());
    OpenFromMenu(tmux, "camp", "CAMP.DAT", /*create=*/false);
    tmux.Type("r");  // no question: a database is open
    Quit(tmux);      // read by the menu once the rebuild is done
  }
  EXPECT_EQ(FileBytes(data), data_before);  // the rebuild only reads the data file
  EngineOnDisk disk;
  // One row for each index, in the order of kIndexDefinitions. Names allow no duplicates, so IVO
  // stands once, for record 1, while record 4 still appears in the other three rows. Where
  // duplicates are allowed, equal keys come in record order: HUMAN 1, then 6.
  const IndexEntries expected[characters::kIndexCount] = {
      {{"BRUN", 6}, {"IVO", 1}, {"MARA OF THE VALE", 3}},
      {{"DWARF", 4}, {"HALF-ELF", 3}, {"HUMAN", 1}, {"HUMAN", 6}},
      {{"CLERIC", 4}, {"RANGER", 3}, {"THIEF", 1}, {"THIEF", 6}},
      {{"NPC", 4}, {"NPC", 6}, {"PC", 1}, {"PC", 3}},
  };
  for (int k = 0; k < characters::kIndexCount; ++k) {
    const characters::IndexDefinition& definition = characters::kIndexDefinitions[k];
    SCOPED_TRACE(std::string(definition.extension));
    // Whole lists are compared, so a stale key, a lost one or a wrong order each fails.
    EXPECT_EQ(disk.Walk(here.path() / ("CAMP" + std::string(definition.extension)), definition),
              expected[k]);
  }
}

TEST_F(DatabaseE2e, ExtractByRaceIntoANewDatabaseSortedByLevel) {
  const std::filesystem::path camp = here.path() / "CAMP.DAT";
  {
    EngineOnDisk disk;
    db::Engine& engine = disk.engine();
    characters::Database database;
    db::MakeFile(engine, database.CharacterFile, camp.string(), characters::kCharacterRecordSize);
    ASSERT_TRUE(engine.OK);
    // The three humans differ in case, so the extraction has to match without regard to it. Their
    // levels 7, 3 and 12 tell a sort by number (3, 7, 12) from one by text (12, 3, 7).
    const struct {
      const char *name, *race;
      int level;
    } kCharacters[] = {
        {"Ivo", "Human", 7},   {"Gone", "Orc", 2},  {"mara", "human", 3},
        {"Brun", "HUMAN", 12}, {"Zed", "Gnome", 1},
    };
    for (const auto& c : kCharacters) {
      characters::CharacterRecord record = characters::NewCharacter();
      record.Name.Assign(c.name);
      record.Race.Assign(c.race);
      record.Level = static_cast<std::uint8_t>(c.level);
      std::int32_t rec_no = 0;
      db::AddRec(engine, database.CharacterFile, rec_no, characters::EncodeRecord(record));
    }
    // Only the data file is made here; the CAMP indexes listed further down come from the program.
    db::CloseFile(engine, database.CharacterFile);
  }
  const std::string camp_before = FileBytes(camp);
  {
    TmuxSession tmux(here.path(), {"-S"});
    ASSERT_TRUE(tmux.started());
    OpenFromMenu(tmux, "camp", "CAMP.DAT", /*create=*/false);
    tmux.Type("s");
    ASSERT_TRUE(tmux.WaitForText("Type of operation to be done:")) << tmux.Screen();
    tmux.Type("x");
    ASSERT_TRUE(tmux.WaitForText("Enter database name to extract players to:")) << tmux.Screen();
    tmux.Type("humans");
    tmux.SendKeys("Enter");
    ASSERT_TRUE(tmux.WaitForText("Extract by:")) << tmux.Screen();
    tmux.Type("r");
    ASSERT_TRUE(tmux.WaitForText("Extract characters with RACE of:")) << tmux.Screen();
    tmux.Type("human");
    tmux.SendKeys("Enter");
    ASSERT_TRUE(tmux.WaitForText("Extraction done.  Please select type of sort:")) << tmux.Screen();
    tmux.Type("l");
    ASSERT_TRUE(tmux.WaitForText("Type of operation to be done:")) << tmux.Screen();
    // This "q" leaves the operations screen, not the program, so the main menu must be seen before
    // Quit types its own.
    tmux.Type("q");
    ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
    // The extraction must leave CAMP as the open database, not the new one.
    EXPECT_NE(tmux.Rows()[23].find("Database:  CAMP.DAT"), std::string::npos) << tmux.Screen();
    Quit(tmux);
  }
  EXPECT_EQ(FileBytes(camp), camp_before);
  EXPECT_EQ(FilesHere(),
            (std::vector<std::string>{"CAMP.CDX", "CAMP.CHG", "CAMP.DAT", "CAMP.NDX", "CAMP.RDX",
                                      "CAMP.SDX", "HUMANS.CDX", "HUMANS.CHG", "HUMANS.DAT",
                                      "HUMANS.NDX", "HUMANS.RDX", "HUMANS.SDX"}));
  EngineOnDisk disk;
  std::vector<std::string> names;
  for (const auto& record : disk.Records(here.path() / "HUMANS.DAT")) {
    // A free slot would be a gap in the new file; it must also stop the test before `record` is
    // dereferenced.
    ASSERT_TRUE(record.has_value());
    names.push_back(record->Name.Value());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"mara", "Ivo", "Brun"}));
  // Record numbers follow the level and index order follows the key, so the names run 3, 2, 1
  // here: Brun has level 12 and the last record, but the first key.
  const IndexEntries expected[characters::kIndexCount] = {
      {{"BRUN", 3}, {"IVO", 2}, {"MARA", 1}},
      {{"HUMAN", 1}, {"HUMAN", 2}, {"HUMAN", 3}},
      {{"", 1}, {"", 2}, {"", 3}},
      {{"NPC", 1}, {"NPC", 2}, {"NPC", 3}},
  };
  for (int k = 0; k < characters::kIndexCount; ++k) {
    const characters::IndexDefinition& definition = characters::kIndexDefinitions[k];
    SCOPED_TRACE(std::string(definition.extension));
    EXPECT_EQ(disk.Walk(here.path() / ("HUMANS" + std::string(definition.extension)), definition),
              expected[k]);
  }
}

// One writer at a time: a second program that chooses the database the first
// has open is told so and may open it read-only, and the command line's
// import refuses it, until the first closes it.
TEST_F(DatabaseE2e, ASecondProgramAndImportAreKeptFromADatabaseInUse) {
  // `first` keeps the database open until the end of the test; both the second program and the
  // import meet it in use.
  TmuxSession first(here.path(), {"-S"});
  ASSERT_TRUE(first.started());
  OpenFromMenu(first, "camp", "CAMP.DAT", /*create=*/true);

  // OpenFromMenu does not fit here, as a notice and a question come before the status line names
  // the database.
  TmuxSession second(here.path(), {"-S"});
  ASSERT_TRUE(second.started());
  ASSERT_TRUE(second.WaitForText(kMenuText)) << second.Screen();
  second.Type("g");
  ASSERT_TRUE(second.WaitForText("Enter name of database:")) << second.Screen();
  second.Type("camp");
  second.SendKeys("Enter");
  ASSERT_TRUE(second.WaitForText("CAMP.DAT is open in another Sagekeep program."))
      << second.Screen();
  ASSERT_TRUE(second.WaitForText(" Open it read-only? ")) << second.Screen();
  second.SendKeys("Enter");  // "Y" is the preset answer
  ASSERT_TRUE(second.WaitUntil([&] {
    return second.Rows()[23].find("CAMP.DAT (read-only)") != std::string::npos;
  })) << second.Screen();

  const std::filesystem::path input = here.path() / "new.json";
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the import reads it.
  std::ofstream(input) << R"([{"name":"Bran"}])";
  // popen passes on standard output only, so 2>&1 is needed to catch messages sent to standard
  // error.
  const std::string import = std::string(kBinary) + " import " + (here.path() / "CAMP").string() +
                             " " + input.string() + " 2>&1";
  std::FILE* run = popen(import.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string said;
  // A line longer than 255 characters arrives in pieces, which are joined again in `said`.
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, run)) said += buffer;
  // pclose returns a wait status, from which WEXITSTATUS takes the exit code.
  EXPECT_EQ(WEXITSTATUS(pclose(run)), 1) << said;
  EXPECT_NE(said.find("the database is open in another Sagekeep program"), std::string::npos)
      << said;
  EXPECT_NE(said.find("nothing was imported"), std::string::npos) << said;

  Quit(second);
  Quit(first);
}

}  // namespace
}  // namespace e2e
