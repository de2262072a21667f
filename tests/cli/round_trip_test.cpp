// Every database the program makes round-trips: export, import into a new
// database, export again gives the same bytes, in both formats; and the
// output conventions of export (standard streams, write errors, -o).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <set>

#include "characters/sheet_values.h"
#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

using characters::CharacterRecord;

// The way the sheet stores what it has loaded: an edit saved with F10.
CharacterRecord Edited(const CharacterRecord& stored) {
  // The sheet is stored over a copy of the record it came from, so whatever StoreSheet doesn't
  // write keeps its old value.
  characters::SheetValues sheet;
  characters::LoadSheet(stored, sheet);
  CharacterRecord record = stored;
  characters::StoreSheet(sheet, record);
  return record;
}

CharacterRecord Named(const std::string& name) {
  CharacterRecord record = characters::NewCharacter();
  record.Name.Assign(name);
  return record;
}

// Characters as the program's paths leave them, and values at the edges of
// what the record holds.
std::vector<CharacterRecord> ProgramCharacters() {
  // Seven records in all, a number the round-trip test expects in the import's message and in the
  // new database. A record added here changes both.
  std::vector<CharacterRecord> records = {SampleCharacter("Zed", 7),
                                          Edited(SampleCharacter("Alda", 1))};
  CharacterRecord generated = Named("Gen");
  generated.Strength.Assign(" 8");  // a generated score: a blank before one digit
  records.push_back(generated);
  CharacterRecord edited = Named("Edda");
  edited.Strength.Assign("10");
  records.push_back(Edited(edited));  // "10    "
  CharacterRecord picked = Named("Pick");
  picked.Race.Assign("elf");  // a RACES.LST line as it was picked
  picked.Class.Assign("mage");
  records.push_back(picked);
  CharacterRecord old = Named("Old");  // values outside the forms' ranges
  old.Intelligence = 255;
  // The ends of the signed 32-bit range, with the values around zero; the gear weights below do
  // the same for 16 bits.
  old.Money = {INT32_MIN, INT32_MAX, -1, 0, 1};
  old.GearWeight[0] = -32768;
  old.GearWeight[17] = 32767;
  old.MaxHitPoints = 65535;
  old.StartingXP = characters::Real48::From(-1e30);
  // This is (2 - 2^-39) * 2^126, the largest number a 48-bit real holds, with all 39 fraction bits
  // set. The next line is the smallest positive one, 2^-128.
  old.CombatXP = characters::Real48::From(std::ldexp(2.0 - std::ldexp(1.0, -39), 126));
  old.TreasureXP = characters::Real48::From(std::ldexp(1.0, -128));
  // A tenth has no exact binary form, so the exported digits must be enough to bring back the very
  // same bits.
  old.OtherXP = characters::Real48::From(-0.1);
  old.Saves[0].Assign("1/");
  old.PCStatus.Assign("pcx");
  records.push_back(old);
  CharacterRecord every_byte = Named("Bytes");  // each code page 437 character but NUL
  for (std::size_t line = 0; line < 5; ++line) {
    std::string text;
    // Lines start at bytes 1, 62, 123, 184 and 245. Four full lines of 61 cover 1 to 244, and the
    // fifth holds the last 11, up to 255. The counter is an int because a char could not reach 256
    // to end the loop.
    for (int b = 1 + static_cast<int>(line) * 61; b < 256 && text.size() < 61; ++b) {
      text.push_back(static_cast<char>(b));
    }
    every_byte.Gear[line].Assign(text);
  }
  records.push_back(every_byte);
  return records;
}

// The names in the fixture's directory (without reading a FIFO).
std::set<std::string> Entries(const CliFixture& f) {
  std::set<std::string> names;
  // Only names are gathered, as opening a FIFO with no writer would block. The set is sorted, so
  // two snapshots can be compared directly.
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(f.Database()).parent_path())) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class ExportImportExport : public ::testing::TestWithParam<Format> {};

TEST_P(ExportImportExport, GivesTheSameBytes) {
  CliFixture f;
  f.MakeDatabase(ProgramCharacters());
  const char* file = GetParam() == Format::kCsv ? "one.csv" : "one.json";
  const char* again = GetParam() == Format::kCsv ? "two.csv" : "two.json";
  const CommandRun exported =
      CliFixture::Capture(RunExport, ExportOptions{f.Database(), GetParam(), f.File(file)});
  ASSERT_EQ(exported.status, 0) << exported.err;
  // The database is named without an ending, and its data file appears as NEW.DAT. No format is
  // passed, so the import has to manage without being told.
  const CommandRun imported = CliFixture::Capture(
      RunImport, ImportOptions{.database = f.File("NEW"), .input_file = f.File(file)});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_NE(imported.out.find("7 characters imported"), std::string::npos) << imported.out;
  // The sheet's rules are only warnings: a picked "elf", the old values.
  EXPECT_NE(imported.err.find("warning: "), std::string::npos);
  ASSERT_EQ(CliFixture::Capture(RunExport, ExportOptions{f.File("NEW"), GetParam(), f.File(again)})
                .status,
            0);
  // Comparing the two exports catches a value that is lost or altered on the way in, since it
  // would then come out differently the second time.
  EXPECT_EQ(f.Read(file), f.Read(again));
  EXPECT_EQ(f.Records(f.File("NEW.DAT")).size(), 7u);

  // --strict refuses the same file, changing nothing.
  const CommandRun strict = CliFixture::Capture(
      RunImport,
      ImportOptions{.database = f.File("STRICT"), .input_file = f.File(file), .strict = true});
  EXPECT_EQ(strict.status, 1);
  // The name STRICT is used nowhere else in this test, so a data file under it could only come
  // from the refused import.
  EXPECT_FALSE(std::filesystem::exists(f.File("STRICT.DAT")));
}

// Runs the test once for each format; the parameter also picks the file names.
INSTANTIATE_TEST_SUITE_P(Formats, ExportImportExport,
                         ::testing::Values(Format::kJson, Format::kCsv));

TEST(ImportWarningTest, NamesTheFieldTheCharacterAndTheValue) {
  CliFixture f;
  f.Write("a.json", R"([{"name":"Alda","race":"elf","level":40,"intelligence":31}])");
  const CommandRun run = CliFixture::Capture(
      RunImport, ImportOptions{.database = f.File("NEW"), .input_file = f.File("a.json")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("warning: object 1 (\"Alda\"): field \"race\" holds the small letter "
                         "\"e\" where the sheet types a capital"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("field \"intelligence\" is 31, outside the sheet's range 0 to 30"),
            std::string::npos);
  // The count goes to standard output and the warnings to standard error, and warnings leave the
  // status at 0. One character is counted in the singular.
  EXPECT_EQ(run.out, "1 character imported into " + f.File("NEW.DAT") + "\n");
}

// Export to each kind of output that cannot take it: status 1.
TEST(ExportOutputTest, WriteErrorsEndWithStatusOne) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  // Writes to /dev/full fail as on a full disk, but a buffered stream may notice only when it is
  // flushed. The status is right only if the export finds the error before it returns.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(RunExport({.database = f.Database(), .output_file = ""}, Output{full, err}), 1);
  std::fclose(full);

  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // With the reading end closed, a write to the pipe fails with EPIPE.
  close(ends[0]);
  std::FILE* closed = fdopen(ends[1], "w");
  // Such a write also raises SIGPIPE, which by default would end the whole test program before a
  // status could be returned.
  const auto previous = signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(RunExport({.database = f.Database(), .format = Format::kCsv, .output_file = ""},
                      Output{closed, err}),
            1);
  signal(SIGPIPE, previous);
  std::fclose(closed);
  std::fclose(err);
}

TEST(ExportOutputTest, DashIsStandardOutputAndImportReadsStandardInput) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1), SampleCharacter("Bran", 2)});
  const CommandRun exported =
      CliFixture::Capture(RunExport, ExportOptions{.database = f.Database(), .output_file = "-"});
  ASSERT_EQ(exported.status, 0);
  EXPECT_FALSE(std::filesystem::exists(f.File("-")));
  f.Write("in.json", exported.out);

  // The real standard input is kept in a spare descriptor and put back before the first assertion
  // on the import, since a failing ASSERT returns at once and would leave later tests reading this
  // file.
  const int saved = dup(STDIN_FILENO);
  const int input = open(f.File("in.json").c_str(), O_RDONLY);
  dup2(input, STDIN_FILENO);
  close(input);
  const CommandRun imported =
      CliFixture::Capture(RunImport, ImportOptions{.database = f.File("NEW"), .input_file = "-"});
  dup2(saved, STDIN_FILENO);
  close(saved);
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(f.Records(f.File("NEW.DAT")).size(), 2u);
}

TEST(ExportOutputTest, ReadsAPipeOnce) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  const CommandRun exported = CliFixture::Capture(
      RunExport,
      ExportOptions{.database = f.Database(), .format = Format::kCsv, .output_file = ""});
  ASSERT_EQ(mkfifo(f.File("fifo").c_str(), 0600), 0);
  // Opening a FIFO for writing waits until someone opens it for reading, so one thread doing both
  // would hang. The child writes while the parent imports.
  pid_t writer = fork();
  if (writer == 0) {
    const int out = open(f.File("fifo").c_str(), O_WRONLY);
    const ssize_t put = write(out, exported.out.data(), exported.out.size());
    // _exit leaves without running exit handlers or flushing the stdio buffers copied by the fork,
    // so the child can't repeat the parent's output.
    _exit(put == static_cast<ssize_t>(exported.out.size()) ? 0 : 1);
  }
  // A pipe gives its bytes once and can't be rewound, so an import that needs the data twice has
  // to keep them. The format is given because the name "fifo" has no ending to tell it.
  const CommandRun imported =
      CliFixture::Capture(RunImport, ImportOptions{.database = f.File("NEW"),
                                                   .input_file = f.File("fifo"),
                                                   .format = Format::kCsv});
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_EQ(imported.status, 0) << imported.err;
  // The records themselves are compared, not just their number.
  EXPECT_EQ(f.Records(f.File("NEW.DAT")), f.Records(f.Database()));
  // The copy for the second pass is gone.
  for (const std::string& name : Entries(f)) {
    EXPECT_EQ(name.find("IMPORT"), std::string::npos) << name;
  }
}

TEST(ExportOutputTest, OutputFileKeepsModeAndLinksAndRefusesOtherKinds) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1)});
  f.Write("out.csv", "old");
  // Set after the file is written, so the mode doesn't depend on the umask. 0640 differs from the
  // usual 0644, so a file created anew in its place would show.
  chmod(f.File("out.csv").c_str(), 0640);
  std::filesystem::create_symlink(f.File("out.csv"), f.File("link.csv"));
  const CommandRun run =
      CliFixture::Capture(RunExport, ExportOptions{f.Database(), Format::kCsv, f.File("link.csv")});
  ASSERT_EQ(run.status, 0) << run.err;
  // The link must still be a link, with the new text in the file it points to; replacing the link
  // itself would leave "old" in out.csv.
  EXPECT_TRUE(std::filesystem::is_symlink(f.File("link.csv")));
  EXPECT_EQ(f.Read("out.csv").substr(0, 5), "name,");
  struct stat info {};
  stat(f.File("out.csv").c_str(), &info);
  // st_mode also holds the kind of file; the mask keeps the permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  EXPECT_EQ(run.err, "1 character exported to " + f.File("link.csv") + "\n");

  std::filesystem::create_directory(f.File("dir"));
  ASSERT_EQ(mkfifo(f.File("fifo").c_str(), 0600), 0);
  for (const char* target : {"dir", "fifo"}) {
    // Taken anew for each target, so a temporary file left by a refused export shows. The FIFO has
    // no reader: an ordinary open for writing would wait on it forever, so the refusal has to come
    // first.
    const auto before = Entries(f);
    EXPECT_EQ(
        CliFixture::Capture(RunExport, ExportOptions{f.Database(), Format::kJson, f.File(target)})
            .status,
        1)
        << target;
    EXPECT_EQ(Entries(f), before) << target;
  }
}

}  // namespace
}  // namespace cli::testing
