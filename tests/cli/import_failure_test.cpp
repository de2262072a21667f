// An import that fails while it stores the characters (here: the disk fills
// up) takes back everything it stored: the data file is as it was, its
// indexes agree with it, and the message says nothing was imported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "characters/database_check.h"
#include "cli/commands.h"
#include "db/error_log.h"
#include "os/posix_file_system.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/file_size_limit.h"

namespace cli::testing {
namespace {

using ImportFailureDeathTest = ::testing::Test;

TEST(ImportFailureDeathTest, AFullDiskInTheMiddleTakesTheWholeImportBack) {
  // Forked, not run afresh: the import must work on this test's database.
  GTEST_FLAG_SET(death_test_style, "fast");
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1), SampleCharacter("Bram", 2)});
  std::string json = "[";
  for (int i = 0; i < 40; ++i) {
    json += std::string(i == 0 ? "" : ",") + R"({"name":"Newcomer )" + std::to_string(100 + i) +
            R"("})";
  }
  f.Write("new.json", json + "]");
  const std::string before = f.Read("CAMP.DAT");
  const ImportOptions options{.database = f.Database(), .input_file = f.File("new.json")};
  // The fatal path's report goes to the current directory, as the referee's.
  const os::testing::TempWorkingDirectory here;
  EXPECT_EXIT(
      {
        // Room for a few more records, not for forty.
        tools::testing::ScopedFileSizeLimit limit(before.size() + 5 * 3350);
        RunImport(options, Output{stdout, stderr});
      },
      ::testing::ExitedWithCode(1), "nothing was imported: the database is as it was before");
  EXPECT_EQ(f.Read("CAMP.DAT"), before);
  EXPECT_TRUE(std::filesystem::exists(here.path() / std::string(db::kErrorLogName)));
  os::PosixFileSystem files;
  const characters::CheckReport check = characters::CheckDatabase(files, f.Database());
  EXPECT_TRUE(check.Sound()) << check.problems.front();
  EXPECT_EQ(check.characters, 2);
}

// A kill inside a large import leaves the characters stored so far, the
// marker at "1" and maybe part of a record at the end: the same import run
// again with --skip-existing mends the database and adds the rest.
TEST(ImportFailureTest, AnImportKilledInTheMiddleCanBeRunAgain) {
  CliFixture f;
  f.MakeDatabase({SampleCharacter("Alda", 1), SampleCharacter("Bram", 2)});
  std::string torn(936, 'x');
  torn.replace(0, 4, 4, '\0');
  f.Write("CAMP.DAT", f.Read("CAMP.DAT") + torn);
  f.Write("CAMP.CHG", "1");
  f.Write("all.json", R"([{"name":"Alda"},{"name":"Bram"},{"name":"Cora"}])");
  const CommandRun run =
      CliFixture::Capture(RunImport, ImportOptions{.database = f.Database(),
                                                   .input_file = f.File("all.json"),
                                                   .skip_existing = true});
  EXPECT_EQ(run.status, 0) << run.err;
  os::PosixFileSystem files;
  const characters::CheckReport check = characters::CheckDatabase(files, f.Database());
  EXPECT_TRUE(check.Sound()) << check.problems.front();
  EXPECT_EQ(check.characters, 3);
}

}  // namespace
}  // namespace cli::testing
