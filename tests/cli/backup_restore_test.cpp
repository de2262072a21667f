// Backups and restores of a database on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/database_check.h"
#include "characters/database_lock.h"
#include "cli/backup_commands.h"
#include "cli/commands.h"
#include "os/posix_file_system.h"
#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

namespace fs = std::filesystem;

class BackupTest : public ::testing::Test, public CliFixture {
 protected:
  void SetUp() override { MakeDatabase({SampleCharacter("Alda", 1), SampleCharacter("Bram", 2)}); }
  CommandRun Backup(std::optional<int> keep = std::nullopt) const {
    return Capture(RunBackup, BackupOptions{Database(), File("saved"), keep});
  }
  // The five database files' bytes in `folder` ("" for the database's own).
  std::map<std::string, std::string> DatabaseBytes(const std::string& folder) const {
    std::map<std::string, std::string> bytes;
    for (const char* extension : {".DAT", ".NDX", ".RDX", ".CDX", ".SDX"}) {
      const std::string name = "CAMP" + std::string(extension);
      bytes[name] = Read(folder.empty() ? name : folder + "/" + name);
    }
    return bytes;
  }
  os::PosixFileSystem files_;
};

TEST_F(BackupTest, BackUpChangeRestoreGivesTheBackupsFilesAndKeepsTheReplacedOnes) {
  const CommandRun backup = Backup();
  ASSERT_EQ(backup.status, kStatusSuccess) << backup.err;
  const std::string folder = backup.out.substr(0, backup.out.size() - 1);
  EXPECT_TRUE(fs::path(folder).filename().string().starts_with("CAMP-"));
  EXPECT_EQ(fs::path(folder).filename().string().size(),
            std::string("CAMP-20260101-120000").size());
  const auto saved = DatabaseBytes(fs::relative(folder, File("")).string());
  EXPECT_EQ(saved, DatabaseBytes(""));
  EXPECT_TRUE(characters::CheckDatabase(files_, folder + "/CAMP.DAT").Sound())
      << "a backup is a database";

  Write("more.json", R"([{"name": "Cora", "race": "Elf"}])");
  ASSERT_EQ(Capture(RunImport, ImportOptions{Database(), File("more.json")}).status,
            kStatusSuccess);
  const auto changed = DatabaseBytes("");
  ASSERT_NE(changed, saved);

  const CommandRun restore = Capture(RunRestore, RestoreOptions{Database(), folder});
  ASSERT_EQ(restore.status, kStatusSuccess) << restore.err;
  EXPECT_EQ(DatabaseBytes(""), saved);
  EXPECT_EQ(Read("CAMP.CHG"), "0") << "settled";
  // The replaced files are one more backup, beside the database.
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(File("backups"))) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(DatabaseBytes(fs::relative(kept[0], File("")).string()), changed);
}

TEST_F(BackupTest, ADatabaseHeldByAnotherProgramIsRefusedNotCopied) {
  characters::DatabaseLock held;
  ASSERT_EQ(held.Acquire(files_, Database()), characters::LockOutcome::kTaken);
  const CommandRun run = Backup();
  EXPECT_EQ(run.status, kStatusProblem);
  EXPECT_NE(run.err.find("nothing copied"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(File("saved")) && !fs::is_empty(File("saved")));
}

TEST_F(BackupTest, AnUnsoundBackupIsNotRestored) {
  const CommandRun backup = Backup();
  const std::string folder = backup.out.substr(0, backup.out.size() - 1);
  const std::string index = fs::relative(folder, File("")).string() + "/CAMP.NDX";
  Write(index, Read(index).substr(0, 100));
  const auto before = DatabaseBytes("");
  const CommandRun restore = Capture(RunRestore, RestoreOptions{Database(), folder});
  EXPECT_EQ(restore.status, kStatusProblem);
  EXPECT_NE(restore.err.find("nothing changed"), std::string::npos);
  EXPECT_EQ(DatabaseBytes(""), before);
}

TEST_F(BackupTest, KeepRemovesTheOldestBackupsOfThisDatabaseOnly) {
  for (const char* name :
       {"CAMP-20200101-000000", "CAMP-20210101-000000", "OTHER-20200101-000000", "CAMP-notes"}) {
    fs::create_directories(File("saved/") + name);
  }
  const CommandRun run = Backup(2);
  ASSERT_EQ(run.status, kStatusSuccess) << run.err;
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(File("saved"))) {
    left.insert(entry.path().filename().string());
  }
  const std::string newest = fs::path(run.out.substr(0, run.out.size() - 1)).filename().string();
  EXPECT_EQ(left, (std::set<std::string>{"CAMP-20210101-000000", newest, "OTHER-20200101-000000",
                                         "CAMP-notes"}));
}

}  // namespace
}  // namespace cli::testing
