// sagekeep check on sound and damaged databases, and sagekeep rebuild as the
// way back from every kind of index damage.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "characters/database_lock.h"
#include "db/byte_order.h"
#include "db/index_page.h"
#include "os/posix_file_system.h"
#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

// 1019 bytes, the size the messages below give for key length 30. Page 0 fills bytes 0 to 1018, so
// an offset that starts with kNdxPage falls in page 1, the root leaf. Its items follow 5 leading
// bytes and take 39 bytes each, so the third one starts at 1019 + 5 + 2 * 39 = 1102.
constexpr int kNdxPage = db::PageRecordSize(30);

// Overwrites four bytes in place and keeps the length, so the string must already reach past at +
// 4. The cast is needed because the files are read as char strings while StoreInt32 takes a span
// of unsigned bytes.
void Patch(std::string& bytes, std::size_t at, std::int32_t value) {
  db::StoreInt32(std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()), at, value);
}

// One way to spoil the sound three-character database, with what check must then say. The same
// case also drives the rebuild tests, which compare against a fresh check instead of these
// expectations.
struct Damage {
  // Becomes the test's name through Label, so two labels in one table must still differ once their
  // punctuation and blanks are underscores.
  const char* label;
  std::function<void(CliFixture&)> apply;
  // What check returns, not rebuild: 1 where a file is there but wrong, 2 in the cases that remove
  // a file.
  int status;
  std::string first_line;  // after the directory
};

// Reads the whole file and writes it back, so an edit may also lengthen or shorten it, as the
// partial record and the cut index do.
void Edit(CliFixture& f, const std::string& name, const std::function<void(std::string&)>& edit) {
  std::string bytes = f.Read(name);
  edit(bytes);
  f.Write(name, bytes);
}

// Damage to the data file itself, for which no test here expects a rebuild to succeed. Record n
// starts at byte n * 3350, after a header that takes the place of record 0. The record size is a
// 16-bit value at byte 12, low byte first, so 100 and 0 read as 100. The free count at byte 4
// becomes 1 while the chain stays empty, hence the link -1 in the message.
const Damage kDataDamages[] = {
    {"data record size",
     [](CliFixture& f) { Edit(f, "CAMP.DAT", [](std::string& b) { b[12] = 100, b[13] = 0; }); }, 1,
     "CAMP.DAT: record size is 100, not 3350"},
    {"sort copy left beside it", [](CliFixture& f) { f.Write("CAMP.@@@", "12345"); }, 1,
     "CAMP.@@@: 5 bytes left by a sort that was cut short; it may hold characters the data file "
     "lacks (open the database in the program to restore it)"},
    {"data free count",
     [](CliFixture& f) { Edit(f, "CAMP.DAT", [](std::string& b) { Patch(b, 4, 1); }); }, 1,
     "CAMP.DAT: free chain link -1 (entry 1 of 1) is outside the file"},
    {"data file too short", [](CliFixture& f) { f.Write("CAMP.DAT", "garbage"); }, 1,
     "CAMP.DAT: header cannot be read (the file is too short)"},
    {
        "two records of one name",
        [](CliFixture& f) {
          // Copies record 1 (bytes 3350 to 6699) over record 2, so Bran is gone and ALDA is there
          // twice. The length stays the same, which leaves the shared name as the first thing to
          // report.
          Edit(f, "CAMP.DAT",
               [](std::string& b) { b.replace(2 * 3350, 3350, b.substr(3350, 3350)); });
        },
        1,
        "CAMP.DAT: record 2: name \"ALDA\" is also the name of record 1 (only one of them can be "
        "found by name)",
    },
    {"data file missing", [](CliFixture& f) { std::filesystem::remove(f.Database()); }, 2,
     "CAMP.DAT: cannot be read: file not found"},
};

// What new index files mend (with the free chain built again, and a partial
// record at the end of the data file cut off).
const Damage kIndexDamages[] = {
    {"partial record at the end",
     [](CliFixture& f) { Edit(f, "CAMP.DAT", [](std::string& b) { b.append(100, 'x'); }); }, 1,
     "CAMP.DAT: ends with 100 bytes of a record 4 whose write was cut short (not a character)"},
    {"data record off the free chain",
     [](CliFixture& f) { Edit(f, "CAMP.DAT", [](std::string& b) { Patch(b, 2 * 3350, 7); }); }, 1,
     "CAMP.DAT: record 2: is marked free but is not on the free chain"},
    {"index page count",
     [](CliFixture& f) { Edit(f, "CAMP.NDX", [](std::string& b) { b[kNdxPage] = 0; }); }, 1,
     "CAMP.NDX: page 1 holds 0"},
    {"index of another key length", [](CliFixture& f) { f.Write("CAMP.NDX", f.Read("CAMP.RDX")); },
     1, "CAMP.NDX: page size 759 is not the 1019 of key length 30"},
    {"index not whole pages",
     [](CliFixture& f) { Edit(f, "CAMP.NDX", [](std::string& b) { b.resize(kNdxPage + 10); }); }, 1,
     "CAMP.NDX: length is not whole pages"},
    {"index record number wrong",
     [](CliFixture& f) {
       // The root leaf's third item (CATO, record 3) points at record 9.
       Edit(f, "CAMP.NDX", [](std::string& b) { Patch(b, kNdxPage + 5 + 2 * 39, 9); });
     },
     1, "CAMP.NDX: key \"CATO\" of record 3 is missing"},
    {"index free chain",
     [](CliFixture& f) { Edit(f, "CAMP.SDX", [](std::string& b) { Patch(b, 4, 1); }); }, 1,
     "CAMP.SDX: free chain link -1 (entry 1 of 1) is outside the file"},
    {"index page leaked",
     [](CliFixture& f) { Edit(f, "CAMP.NDX", [](std::string& b) { b.append(kNdxPage, '\0'); }); },
     1, "CAMP.NDX: page 2 leaked"},
    {"index file missing", [](CliFixture& f) { std::filesystem::remove(f.File("CAMP.CDX")); }, 2,
     "CAMP.CDX: cannot be read: file not found"},
};

// Each test gets a directory of its own, holding a database that was made sound and then spoiled
// in one way.
class DamageTest : public ::testing::TestWithParam<Damage> {
 public:
  // GoogleTest takes only letters, digits and underscores in a parameter's name: "index page
  // count" becomes index_page_count.
  static std::string Label(const ::testing::TestParamInfo<Damage>& param) {
    std::string name = param.param.label;
    // std::isalnum is undefined for a negative char, hence the cast.
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
  }

 protected:
  void SetUp() override {
    // The order fixes the record numbers the damages count on: Alda is 1, Bran 2, Cato 3. With the
    // header that makes 4 * 3350 = 13400 bytes, so bytes appended to the file belong to a record
    // 4.
    f.MakeDatabase(
        {SampleCharacter("Alda", 1), SampleCharacter("Bran", 2), SampleCharacter("Cato", 3)});
    // Comes after MakeDatabase has closed the database, so the damage lands on finished files and
    // no later write of the engine covers it.
    GetParam().apply(f);
  }
  CliFixture f;
};

TEST_P(DamageTest, CheckNamesTheProblemAndChangesNothing) {
  // Taken after the damage: check must leave even a spoiled database as it found it.
  const auto before = f.Files();
  const CommandRun run = CliFixture::Capture(RunCheck, CheckOptions{f.Database()});
  EXPECT_EQ(run.status, GetParam().status) << run.out;
  // The directory with its trailing separator, since first_line starts directly with the file's
  // name.
  const std::string prefix = f.File("");
  // rfind with position 0 asks whether the output starts with the prefix. It is an ASSERT because
  // the substr below counts from the prefix's end.
  ASSERT_EQ(run.out.rfind(prefix, 0), 0u) << run.out;
  EXPECT_EQ(run.out.substr(prefix.size(), run.out.find('\n') - prefix.size()),
            GetParam().first_line);
  // Compares names as well as bytes, so a file that check created or removed would show too.
  EXPECT_EQ(f.Files(), before);
}

// The rebuild checks only the data file it built the indexes from, yet
// reports what the whole check finds afterwards, line for line.
TEST_P(DamageTest, RebuildReportsWhatTheWholeCheckThenFinds) {
  const CommandRun rebuilt = CliFixture::Capture(RunRebuild, f.Database());
  const std::string done = f.Database() + ": the four index files are rebuilt\n";
  // Without this line the rebuild gave up, as it may for data damage. There is then no report to
  // compare, only a status that must not claim success.
  if (rebuilt.out.rfind(done, 0) != 0) {
    EXPECT_NE(rebuilt.status, 0) << rebuilt.out;  // refused before any rebuild
    return;
  }
  const CommandRun checked = CliFixture::Capture(RunCheck, CheckOptions{f.Database()});
  // Past its own first line, the rebuild must print exactly what a separate check prints on the
  // new files.
  EXPECT_EQ(rebuilt.out.substr(done.size()), checked.out);
  EXPECT_EQ(rebuilt.status, checked.status);
}

using IndexDamageTest = DamageTest;

// Runs over kIndexDamages only. Mended means that rebuild and check both return 0 and the live
// records are the same as before.
TEST_P(IndexDamageTest, RebuildMendsIt) {
  // Records opens the data file alone, so this works while an index is damaged or missing.
  const auto records = f.Records(f.Database());
  const CommandRun rebuilt = CliFixture::Capture(RunRebuild, f.Database());
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.out << rebuilt.err;
  const CommandRun checked = CliFixture::Capture(RunCheck, CheckOptions{f.Database()});
  EXPECT_EQ(checked.status, 0) << checked.out;
  EXPECT_EQ(f.Records(f.Database()), records);
  EXPECT_FALSE(std::filesystem::exists(f.File("CAMP.NDX.new")));
}

INSTANTIATE_TEST_SUITE_P(Data, DamageTest, ::testing::ValuesIn(kDataDamages), DamageTest::Label);
INSTANTIATE_TEST_SUITE_P(Index, DamageTest, ::testing::ValuesIn(kIndexDamages), DamageTest::Label);
// The index damages run a second time under the alias's suite name, which keeps RebuildMendsIt
// away from the data damages.
INSTANTIATE_TEST_SUITE_P(Index, IndexDamageTest, ::testing::ValuesIn(kIndexDamages),
                         DamageTest::Label);

TEST(SortCopyTest, WritingCommandsRefuseWhileASortCopyWaits) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  f.Write("CAMP.@@@", "the old records");
  f.Write("new.json", R"([{"name":"Bran"}])");
  // Taken once the sort copy and new.json are in place, so what differs at the end is the
  // commands' doing.
  const auto before = f.Files();
  const CommandRun rebuild = CliFixture::Capture(RunRebuild, f.Database());
  const CommandRun import = CliFixture::Capture(
      RunImport, ImportOptions{.database = f.Database(), .input_file = f.File("new.json")});
  // Export writes what the data file holds, and says it is not the whole.
  const CommandRun exported = CliFixture::Capture(
      RunExport, ExportOptions{.database = f.Database(), .output_file = f.File("out.json")});
  EXPECT_EQ(exported.status, kStatusProblem);
  EXPECT_NE(exported.err.find("left by a sort that was cut short"), std::string::npos);
  // The export's own output would otherwise count as a change in the comparison at the end.
  std::filesystem::remove(f.File("out.json"));
  for (const CommandRun& run : {rebuild, import}) {
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("left by a sort that was cut short"), std::string::npos) << run.err;
  }
  EXPECT_EQ(f.Files(), before);
}

// While another program sorts the database its sort copy is no leftover:
// the writing commands say that the database is held.
TEST(CheckTest, ASortCopyOfADatabaseHeldElsewhereIsNotCalledALeftover) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  os::PosixFileSystem files;
  characters::DatabaseLock sorting;
  ASSERT_EQ(sorting.Acquire(files, f.Database()), characters::LockOutcome::kTaken);
  f.Write("CAMP.@@@", "the old records");
  f.Write("new.json", R"([{"name":"Bran"}])");
  const CommandRun import = CliFixture::Capture(
      RunImport, ImportOptions{.database = f.Database(), .input_file = f.File("new.json")});
  const CommandRun rebuild = CliFixture::Capture(RunRebuild, f.Database());
  // Both messages matter: the one about the other program must appear and the one about a leftover
  // must not, though the sort copy is there.
  for (const CommandRun& run : {import, rebuild}) {
    EXPECT_EQ(run.status, kStatusProblem);
    EXPECT_NE(run.err.find("open in another Sagekeep program"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("left by a sort"), std::string::npos) << run.err;
  }
}

// An index page of 1019 bytes has room for (1019 - 5) / 39 = 26 names, so 3000 names need at least
// 116 pages. That takes check far beyond the single root leaf of the small databases above.
TEST(CheckTest, ThreeThousandCharactersCheckSound) {
  CliFixture f;
  std::vector<characters::CharacterRecord> records;
  for (int i = 0; i < 3000; ++i) records.push_back(SampleCharacter("Hero " + std::to_string(i), i));
  f.MakeDatabase(records);
  const CommandRun run = CliFixture::Capture(RunCheck, CheckOptions{f.Database()});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            f.Database() + ": sound, 3000 characters, the four index files agree with it\n");
}

TEST(CheckTest, NameWithoutExtensionAndLowerCaseFilesAreFound) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  // All five files are renamed, so the indexes must be found in lower case as well as the data
  // file.
  for (const char* ext : {".DAT", ".NDX", ".RDX", ".CDX", ".SDX"}) {
    std::string lower = ext;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    std::filesystem::rename(f.File(std::string("CAMP") + ext), f.File(std::string("camp") + lower));
  }
  EXPECT_EQ(CliFixture::Capture(RunCheck, CheckOptions{f.File("CAMP")}).status, 0);
}

TEST(LockTest, WritingCommandsRefuseADatabaseInUseAndCheckStillReads) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  f.Write("new.json", R"([{"name":"Bran"}])");
  characters::DatabaseLock held;  // a second open file description: another program
  os::PosixFileSystem lock_files;
  ASSERT_EQ(held.Acquire(lock_files, f.Database()), characters::LockOutcome::kTaken);
  // Taken with the lock already held, so anything that acquiring it leaves on disk is part of the
  // picture.
  const auto before = f.Files();

  const CommandRun rebuild = CliFixture::Capture(RunRebuild, f.Database());
  EXPECT_EQ(rebuild.status, 1);
  EXPECT_NE(rebuild.err.find("the database is open in another Sagekeep program"),
            std::string::npos);
  const CommandRun import = CliFixture::Capture(
      RunImport, ImportOptions{.database = f.Database(), .input_file = f.File("new.json")});
  EXPECT_EQ(import.status, 1);
  EXPECT_NE(import.err.find("the database is open in another Sagekeep program"), std::string::npos);
  EXPECT_EQ(f.Files(), before);
  EXPECT_EQ(CliFixture::Capture(RunCheck, CheckOptions{f.Database()}).status, 0);

  // The same import succeeds once the lock is gone, which shows that the lock alone stood in its
  // way.
  held.Release();
  EXPECT_EQ(CliFixture::Capture(RunImport, ImportOptions{.database = f.Database(),
                                                         .input_file = f.File("new.json")})
                .status,
            0);
}

}  // namespace
}  // namespace cli::testing
