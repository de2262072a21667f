// Which command lines go to the subcommands, and how a usage error ends.
#include "cli/subcommands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/temp_directory.h"

namespace cli {
namespace {

TEST(SubcommandsTest, OnlyAFirstParameterNamingASubcommandLeavesTheFullScreen) {
  const struct {
    std::vector<std::string> parameters;
    bool subcommand;
  } kCases[] = {
      {{}, false},
      {{"-S"}, false},
      {{"/S"}, false},
      {{"--help"}, false},
      {{"-S", "first"}, false},
      {{"Check", "x"}, false},
      {{"check", "x"}, true},
      {{"rebuild"}, true},
      {{"export", "x"}, true},
      {{"import"}, true},
      {{"help"}, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(IsSubcommandLine(c.parameters, true), c.subcommand)
        << (c.parameters.empty() ? "(none)" : c.parameters[0]);
  }
  // Without a terminal a misspelt subcommand is one (and a usage error).
  EXPECT_TRUE(IsSubcommandLine({"chek", "CAMP"}, false));
  EXPECT_FALSE(IsSubcommandLine({"-S"}, false));
  EXPECT_FALSE(IsSubcommandLine({"chek", "CAMP"}, true));
}

TEST(SubcommandsTest, UsageErrorsEndWithStatusTwo) {
  const std::vector<std::vector<std::string>> kErrors = {
      {"check"},                           // no database
      {"check", "A", "B"},                 // one too many
      {"check", "--frobnicate", "A"},      // unknown option
      {"export", "A", "--format", "xml"},  // unknown format
      {"import", "A"},                     // no file
      {"help", "nosuch"},                  // no such subcommand
      {"chek", "A"},                       // a misspelt subcommand
  };
  for (const auto& parameters : kErrors) {
    EXPECT_EQ(RunSubcommandLine(parameters), kStatusUsage) << parameters.back();
  }
  EXPECT_EQ(RunSubcommandLine({"help", "import"}), kStatusSuccess);
  EXPECT_EQ(RunSubcommandLine({"export", "--help"}), kStatusSuccess);
  EXPECT_EQ(RunSubcommandLine({"check", "/nonexistent/CAMP"}), kStatusUsage);
}

// Standard output that cannot take what a subcommand writes is status 1,
// whichever subcommand wrote it.
TEST(SubcommandsTest, AWriteErrorOnStandardOutputIsStatusOneForEverySubcommand) {
  testing::CliFixture f;
  f.MakeDatabase({testing::SampleCharacter("Alda", 1)});
  const std::vector<std::vector<std::string>> lines = {
      {"list", f.Database()},
      {"list", f.Database(), "--format", "json"},
      {"show", f.Database(), "Alda"},
      {"backup", f.Database(), "--to", f.File("saved")},
      {"check", f.Database()},
      {"help"},
      {"help", "list"},
  };
  for (const std::vector<std::string>& line : lines) {
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    dup2(full, STDOUT_FILENO);
    close(full);
    const int status = RunSubcommandLine(line);
    std::fflush(stdout);
    std::clearerr(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_EQ(status, kStatusProblem) << line[0] << " " << line.back();
  }
}

}  // namespace
// With SKP.CFG naming the data directory, the database is found there and
// the other files a subcommand names stay where it was started.
TEST(SubcommandsTest, TheDataDirectoryHoldsTheDatabaseAndNamedFilesStayHere) {
  testing::CliFixture data;
  data.MakeDatabase({testing::SampleCharacter("Alda", 1)});
  os::testing::TempWorkingDirectory here;
  here.Write("SKP.CFG", std::filesystem::path(data.Database()).parent_path().string() + "\n");
  ASSERT_EQ(RunSubcommandLine({"backup", "CAMP", "--to", "saved"}), kStatusSuccess);
  std::filesystem::current_path(here.path());
  std::size_t backups = 0;
  for (const auto& entry : std::filesystem::directory_iterator(here.path() / "saved")) {
    backups += entry.path().filename().string().rfind("CAMP-", 0) == 0 ? 1 : 0;
  }
  EXPECT_EQ(backups, 1u);
  EXPECT_FALSE(std::filesystem::exists(data.File("saved")));
}

}  // namespace cli
