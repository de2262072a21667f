// sagekeep export and import: the round trip, the refusals that leave the
// database untouched, and the CSV reader's quoting.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/csv.h"
#include "os/replace_file.h"
#include "testing/memory_file_system.h"
#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

// Names a database NEW, apart from the fixture's CAMP, and without an extension: its data file
// becomes NEW.DAT. No format is given, so the input file's extension has to decide it.
ImportOptions Import(const CliFixture& f, const std::string& file, bool skip = false) {
  return {.database = f.File("NEW"),
          .input_file = f.File(file),
          .format = std::nullopt,
          .skip_existing = skip};
}

// Deliberately out of name order, so the order of an export can be told from the order of the
// records. Each call builds equal records, which lets the tests compare against a second call.
std::vector<characters::CharacterRecord> Samples() {
  return {SampleCharacter("Zed", 7), SampleCharacter("Alda", 1), SampleCharacter("Mira", 250)};
}

class RoundTripTest : public ::testing::TestWithParam<Format> {};

TEST_P(RoundTripTest, ExportThenImportGivesIdenticalRecordsInNameOrder) {
  CliFixture f;
  f.MakeDatabase(Samples());
  // The extension has to match the format exported, because the import goes by the file's name.
  const std::string file = GetParam() == Format::kCsv ? "party.csv" : "party.json";
  const auto before = f.Files();
  const CommandRun exported =
      CliFixture::Capture(RunExport, ExportOptions{f.Database(), GetParam(), f.File(file)});
  ASSERT_EQ(exported.status, 0) << exported.err;
  // Reading the database for an export must not change a byte of its data file.
  EXPECT_EQ(f.Read("CAMP.DAT"), before.at("CAMP.DAT"));

  const CommandRun imported = CliFixture::Capture(RunImport, Import(f, file));
  ASSERT_EQ(imported.status, 0) << imported.err;
  const auto records = f.Records(f.File("NEW.DAT"));
  // An ASSERT, since the lines below index the records.
  ASSERT_EQ(records.size(), 3u);
  // Whole records are compared, so a field lost or rounded on the way through either format fails
  // here. Samples()[1] is Alda, who was added second but is exported first.
  EXPECT_EQ(records[0], Samples()[1]);  // Alda, Mira, Zed
  EXPECT_EQ(records[1], Samples()[2]);
  EXPECT_EQ(records[2], Samples()[0]);
  // The import has to leave index files that agree with the new records, not just the records.
  EXPECT_EQ(CliFixture::Capture(RunCheck, CheckOptions{f.File("NEW.DAT")}).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest, ::testing::Values(Format::kJson, Format::kCsv));

TEST(ExportTest, JsonNamesFieldsAndPrintsShortestReals) {
  CliFixture f;
  // Seed 3 is divisible by 3, which selects the race with the accented letter, and it makes
  // combat_xp 0.1 * 3.
  f.MakeDatabase({SampleCharacter("Alda", 3)});
  const CommandRun run =
      CliFixture::Capture(RunExport, ExportOptions{.database = f.Database(), .output_file = ""});
  ASSERT_EQ(run.status, 0);
  // The comma after 0.3 is part of the pattern, so 0.30000000000000004 would not match. The
  // accented letters and the smiling face must come out as UTF-8, though the record keeps them as
  // single bytes of the PC character set.
  for (const char* part :
       {R"("name":"Alda")", R"("race":"Dwarf é")", R"("combat_xp":0.3,)",
        R"("treasure_xp":1234.5678,)", R"("starting_xp":-1000000,)",
        R"("money":[0,100000000,3,7,1])", "Common; ßlvish ☺", R"("strength":"18/00")"}) {
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  }
}

// One input file the import must refuse, with the complaint it must give.
struct Refusal {
  const char* label;
  std::string file;  // the input file's name (its format)
  std::string content;
  // Compared only as far as it goes: the actual line may continue after it.
  std::string problem;  // the line after "<file>: "
};

const Refusal kRefusals[] = {
    {"text too long", "a.json",
     R"([{"name":"Alda"},{"name":"Bran","race":"Abcdefghijklmnopqrstu"}])",
     "object 2: field \"race\" is 21 characters long; at most 20 fit"},
    {"name too long", "a.json", "[{\"name\":\"" + std::string(31, 'A') + "\"}]",
     "object 1: field \"name\" is 31 characters long; at most 30 fit"},
    {"beyond a byte", "a.json", R"([{"name":"Alda","level":300}])",
     "object 1: field \"level\" is 300, beyond what a byte holds (0 to 255)"},
    {"beyond a long", "a.json", R"([{"name":"Alda","money":[1,2,3,4,2147483648]}])",
     "object 1: field \"money_5\" is 2147483648, beyond what a 32-bit integer holds"},
    {"beyond a double", "a.json", R"([{"name":"Alda","combat_xp":1e400}])",
     "not valid JSON at byte 33: number overflow parsing '1e400'"},
    {"beyond a real", "a.json", R"([{"name":"Alda","combat_xp":1e300}])",
     "object 1: field \"combat_xp\" is 1e300, beyond what a 6-byte real holds"},
    {"fraction in a whole number", "a.json", R"([{"name":"Alda","money":[1.5]}])",
     "object 1: field \"money_1\" is 1.5; the record keeps a whole number"},
    {"fraction in starting_xp", "a.json", R"([{"name":"Alda","starting_xp":1234.75}])",
     "object 1: field \"starting_xp\" is 1234.75; the record keeps a whole number"},
    {"wrong type", "a.json", R"([{"name":"Alda","wisdom":"12"}])",
     "object 1: field \"wisdom\" must be a number, not \"12\""},
    {"null", "a.json", R"([{"name":"Alda","wisdom":null}])",
     "object 1: field \"wisdom\" must not be null"},
    {"list too long", "a.json", R"([{"name":"Alda","languages":["a","b","c"]}])",
     "object 1: field \"languages\" has more than 2 values"},
    {"list for a single value", "a.json", R"([{"name":"Alda","race":["Elf"]}])",
     "object 1: field \"race\" must be a single value, not a list"},
    {"outside the PC character set", "a.json", R"([{"name":"Al€da"}])",
     "object 1: field \"name\" holds U+20AC, which is not in the PC character set"},
    {"NUL", "a.json", R"([{"name":"Al\u0000da"}])",
     "object 1: field \"name\" holds a NUL character, which a text of the record cannot hold"},
    {"control character shown escaped", "a.csv", "name,m\x1b[2J\r\nAlda,3\r\n",
     "line 1 (the header): column \"m\\x1B[2J\" is not a field of a character"},
    {"duplicate key", "a.json", R"([{"name":"Alda","level":3,"level":4}])",
     "object 1: field \"level\" appears twice"},
    {"no name", "a.json", R"([{"race":"Elf"}])", "object 1: field \"name\" is missing"},
    {"unknown field", "a.json", R"([{"name":"Alda","mana":3}])",
     "object 1: field \"mana\" is not a field of a character"},
    {"name twice in the file", "a.json", R"([{"name":"Alda"},{"name":"ALDA"}])",
     "object 2: its name is that of object 1 (compared as \"ALDA\")"},
    {"ten megabyte string", "a.json", "[{\"name\":\"" + std::string(10'000'000, 'A') + "\"}]",
     "object 1: field \"name\" is 10000000 characters long; at most 30 fit"},
    {"not an array", "a.json", R"({"name":"Alda"})", "the JSON is not an array of characters"},
    {"not an object", "a.json", R"([["Alda"]])", "object 1: is not an object"},
    {"deep nesting", "a.json", std::string(100000, '[') + std::string(100000, ']'),
     "object 1: is not an object"},
    {"nested in a list", "a.json", R"([{"name":"Alda","skills":[["x"]]}])",
     "object 1: a value nested deeper than a list field"},
    {"CSV quoted line break", "a.csv", "name,race\r\n\"Alda\",\"El\nf\"\r\n",
     "line 2: field \"race\" holds U+000A, which is not in the PC character set"},
    {"CSV missing header", "a.csv", "Alda,Elf\r\n",
     "line 1 (the header): column \"Alda\" is not a field of a character"},
    {"CSV column twice", "a.csv", "name,name\r\nA,B\r\n",
     "line 1 (the header): column \"name\" appears twice"},
    {"CSV short row", "a.csv", "name,race\r\nAlda\r\n", "line 2: 1 values where the header has 2"},
    {"CSV long row", "a.csv", "name,race\r\nAlda,Elf,x\r\n",
     "line 2: 3 values where the header has 2"},
    {"CSV number cell", "a.csv", "name,level\r\nAlda,high\r\n",
     "line 2: field \"level\" must be a number, not \"high\""},
    {"CSV NaN", "a.csv", "name,combat_xp\r\nAlda,nan\r\n",
     "line 2: field \"combat_xp\" must be a number, not \"nan\""},
    {"CSV beyond a double", "a.csv", "name,combat_xp\r\nAlda,1e400\r\n",
     "line 2: field \"combat_xp\" is 1e400, beyond what a 6-byte real holds"},
    {"CSV open quote", "a.csv", "name\r\n\"Alda\r\n", "line 2: a quoted field never ends"},
};

class RefusalTest : public ::testing::TestWithParam<Refusal> {
 public:
  // Punctuation and blanks become underscores for GoogleTest, as in "CSV short row" to
  // CSV_short_row, so labels must differ in more than those.
  static std::string Label(const ::testing::TestParamInfo<Refusal>& param) {
    std::string name = param.param.label;
    for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
  }
};

TEST_P(RefusalTest, NamesTheProblemAndWritesNothing) {
  CliFixture f;
  f.Write(GetParam().file, GetParam().content);
  const CommandRun run = CliFixture::Capture(RunImport, Import(f, GetParam().file));
  EXPECT_EQ(run.status, 1);
  const std::string first = run.err.substr(0, run.err.find('\n'));
  // The first ": " has to be the one after the path, so this relies on the temporary directory's
  // path not containing one.
  EXPECT_EQ(first.substr(0, first.find(": ") + 2), f.File(GetParam().file) + ": ");
  EXPECT_EQ(first.substr(first.find(": ") + 2, GetParam().problem.size()), GetParam().problem);
  EXPECT_NE(run.err.find("nothing was imported"), std::string::npos);
  // The input is checked before the database is made: a refused import must not even leave an
  // empty NEW.DAT.
  EXPECT_FALSE(std::filesystem::exists(f.File("NEW.DAT")));
  // This also rules out index files and temporary files.
  EXPECT_EQ(f.Files().size(), 1u);  // only the input
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusalTest, ::testing::ValuesIn(kRefusals), RefusalTest::Label);

TEST(ImportTest, BadFilesEndWithTheirStatus) {
  CliFixture f;
  f.Write("empty.json", "");
  f.Write("cut.json", R"([{"name":"Alda","race":"El)");
  f.Write("garbage.json", "\x01\x02\xFF garbage");
  f.Write("empty.csv", "");
  // A file that is not there gives 2, while the files below, which can be read but make no sense,
  // give 1.
  EXPECT_EQ(CliFixture::Capture(RunImport, Import(f, "missing.json")).status, 2);
  for (const char* file : {"empty.json", "cut.json", "garbage.json", "empty.csv"}) {
    const CommandRun run = CliFixture::Capture(RunImport, Import(f, file));
    EXPECT_EQ(run.status, 1) << file;
    EXPECT_NE(run.err.find("nothing was imported"), std::string::npos) << file;
  }
  // One look after all five runs is enough, since they share the same target.
  EXPECT_FALSE(std::filesystem::exists(f.File("NEW.DAT")));
}

// Left in place, the byte order mark would become part of the first column's name and the header
// would be refused. The blank line must be passed over instead of counting as a row with too few
// values.
TEST(ImportTest, CsvWithByteOrderMarkAndLineFeedsOnlyIsTaken) {
  CliFixture f;
  f.Write("a.csv", "\xEF\xBB\xBFname,race,money_2\nAlda,Elf,12\n\nBran,,\n");
  const CommandRun run = CliFixture::Capture(RunImport, Import(f, "a.csv"));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto records = f.Records(f.File("NEW.DAT"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Race.Value(), "Elf");
  // Columns count from 1 and the array from 0, so money_2 is Money[1].
  EXPECT_EQ(records[0].Money[1], 12);
  // No column gives the status, so this is the value the import fills in by itself. Bran's empty
  // race and money cells must not stop the row either.
  EXPECT_EQ(records[1].PCStatus.Value(), "NPC");
}

TEST(ImportTest, ADataFileWhoseMakingWasCutShortIsMadeAfresh) {
  CliFixture f;
  // An empty file stands for a creation that got no further than the name. The import has to
  // replace it with a working database and say so.
  f.Write("NEW.DAT", "");
  f.Write("a.json", R"([{"name":"Alda"}])");
  const CommandRun run = CliFixture::Capture(RunImport, Import(f, "a.json"));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("held no records: a new database was made"), std::string::npos) << run.err;
  ASSERT_EQ(f.Records(f.File("NEW.DAT")).size(), 1u);
}

TEST(ImportTest, NamesInTheDatabaseAreRefusedOrSkipped) {
  CliFixture f;
  f.Write("first.json", R"([{"name":"Alda"}])");
  f.Write("second.json", R"([{"name":"Bran"},{"name":"alda"},{"name":"Cato"}])");
  f.Write("third.json", R"([{"name":"Bran"},{"name":"Alda"},{"name":"Cato"}])");
  // Puts Alda into the database, so object 2 of third.json collides with her.
  ASSERT_EQ(CliFixture::Capture(RunImport, Import(f, "first.json")).status, 0);
  const std::string before = f.Read("NEW.DAT");

  const CommandRun refused = CliFixture::Capture(RunImport, Import(f, "third.json"));
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("object 2: the name \"Alda\" is in the database already"),
            std::string::npos);
  // Bran comes before the name that is refused and must not have been added either: the import
  // takes all or nothing.
  EXPECT_EQ(f.Read("NEW.DAT"), before);

  // The last argument turns on skip_existing. Only Alda is passed over and the import goes on to
  // Cato, so 1 + 2 = 3 records remain.
  const CommandRun skipped = CliFixture::Capture(RunImport, Import(f, "third.json", true));
  EXPECT_EQ(skipped.status, 0) << skipped.err;
  // A skipped name is reported on standard output, as part of a run that succeeded.
  EXPECT_NE(skipped.out.find("skipped object 2: the name \"Alda\" is in the database already"),
            std::string::npos);
  EXPECT_EQ(f.Records(f.File("NEW.DAT")).size(), 3u);
  EXPECT_EQ(CliFixture::Capture(RunCheck, CheckOptions{f.File("NEW.DAT")}).status, 0);
}

TEST(CsvTest, QuotedFieldsReadBackAsWritten) {
  // Holds what quoting must protect: commas, quotes, each kind of line break, outer blanks and the
  // empty field.
  const std::vector<std::string> fields = {
      "plain",    "",         "a,b", "say \"hi\"", "two\r\nlines",
      "lf\nonly", " spaced ", "\"",  ",",          "cr\ralone"};
  std::string text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ",";
    AppendCsvField(fields[i], text);
  }
  // Adds a short record, a blank line that must not come back as a record, and a last record
  // without a line break.
  text += "\r\nx\r\n\nlast";
  os::MemoryFileSystem files;
  ASSERT_EQ(
      os::ReplaceFile(files, "t.csv",
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())),
      0);
  const os::OpenResult opened = files.OpenStream("t.csv");
  ASSERT_TRUE(opened.file);
  // With a buffer of 7 bytes, quoted fields and CR LF pairs can fall across two reads.
  os::ByteReader bytes(*opened.file, 7);  // records cross the buffer's refills
  CsvReader reader(bytes);
  CsvRow row;
  std::string error;
  ASSERT_EQ(reader.Next(row, error), CsvReader::Outcome::kRecord) << error;
  EXPECT_EQ(row.fields, fields);
  ASSERT_EQ(reader.Next(row, error), CsvReader::Outcome::kRecord);
  EXPECT_EQ(row.line, 4);  // the two line breaks inside quotes count
  EXPECT_EQ(row.fields, std::vector<std::string>{"x"});
  ASSERT_EQ(reader.Next(row, error), CsvReader::Outcome::kRecord);
  EXPECT_EQ(row.fields, std::vector<std::string>{"last"});
  // The end is reported only after "last" was handed over, though no line break closed it.
  EXPECT_EQ(reader.Next(row, error), CsvReader::Outcome::kEnd);
}

}  // namespace
}  // namespace cli::testing
