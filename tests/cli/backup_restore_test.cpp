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
#include "os/current_directory.h"
#include "os/posix_file_system.h"
#include "testing/faulty_file_system.h"
#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

namespace fs = std::filesystem;

// Starts each test with a database CAMP of two characters in a directory of its own. Backups made
// through Backup go to the folder "saved" beside it, apart from "backups", where a restore keeps
// the files it replaces.
class BackupTest : public ::testing::Test, public CliFixture {
 protected:
  void SetUp() override { MakeDatabase({SampleCharacter("Alda", 1), SampleCharacter("Bram", 2)}); }
  CommandRun Backup(std::optional<int> keep = std::nullopt) const {
    return Capture(RunBackup, BackupOptions{Database(), File("saved"), keep});
  }
  // The commands print a path followed by a newline, and this gives the path alone. Text without a
  // newline comes back whole, because find then returns npos.
  static std::string Line(const std::string& text) { return text.substr(0, text.find('\n')); }
  // The names in the database's directory that are not the database's.
  std::set<std::string> OtherNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(File(""))) {
      const std::string name = entry.path().filename().string();
      // A name counts as the database's own when it is CAMP, a dot and three more characters.
      // CAMP.CHG is therefore left out of the result, while a leftover such as CAMP.DAT.NEW is 12
      // characters long and is reported.
      if (!fs::path(name).stem().string().starts_with("CAMP") || name.find('.') != 4 ||
          name.size() != 8) {
        names.insert(name);
      }
    }
    return names;
  }
  // The five database files' bytes in `folder` ("" for the database's own).
  std::map<std::string, std::string> DatabaseBytes(const std::string& folder) const {
    std::map<std::string, std::string> bytes;
    // The change marker CAMP.CHG is not among these, so two equal maps say nothing about it; tests
    // that care read it separately.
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
  // Read takes names relative to the database's directory, so the absolute path that was printed
  // is turned back into a relative one.
  const auto saved = DatabaseBytes(fs::relative(folder, File("")).string());
  EXPECT_EQ(saved, DatabaseBytes(""));
  EXPECT_TRUE(characters::CheckDatabase(files_, folder + "/CAMP.DAT").Sound())
      << "a backup is a database";

  Write("more.json", R"([{"name": "Cora", "race": "Elf"}])");
  ASSERT_EQ(Capture(RunImport, ImportOptions{Database(), File("more.json")}).status,
            kStatusSuccess);
  const auto changed = DatabaseBytes("");
  // Without a real difference here, the comparisons after the restore could not tell the old files
  // from the new ones.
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
  // A missing "saved" folder and an empty one both pass; what matters is that no partial copy is
  // in it.
  EXPECT_FALSE(fs::exists(File("saved")) && !fs::is_empty(File("saved")));
}

// The records of a sort cut short wait in CAMP.@@@, even when the data file
// is gone: a restore would put the backup in their way.
TEST_F(BackupTest, ARestoreBesideASortCopyIsRefusedEvenWithoutADataFile) {
  const CommandRun backup = Backup();
  const std::string folder = backup.out.substr(0, backup.out.size() - 1);
  // The rename does two things at once: it leaves a sort copy and takes the data file away. The
  // refusal must therefore rest on CAMP.@@@ alone.
  fs::rename(Database(), File("CAMP.@@@"));
  const std::string copy = Read("CAMP.@@@");
  const CommandRun restore = Capture(RunRestore, RestoreOptions{Database(), folder});
  EXPECT_EQ(restore.status, kStatusProblem);
  EXPECT_NE(restore.err.find("left by a sort that was cut short"), std::string::npos)
      << restore.err;
  EXPECT_FALSE(fs::exists(Database()));
  EXPECT_EQ(Read("CAMP.@@@"), copy);
}

TEST_F(BackupTest, AnUnsoundBackupIsNotRestored) {
  const CommandRun backup = Backup();
  const std::string folder = backup.out.substr(0, backup.out.size() - 1);
  const std::string index = fs::relative(folder, File("")).string() + "/CAMP.NDX";
  // Cutting one index to 100 bytes leaves the backup's data file whole, so the check before a
  // restore has to cover the indexes too.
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
  // The new backup counts towards the 2, so it stays with the one of 2021 and the one of 2020
  // goes. OTHER-... belongs to another database and CAMP-notes has no time stamp, so neither is
  // counted or removed.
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

TEST_F(BackupTest, KeepRemovesOnlyWhatABackupIsMadeOfAndOrdersBackupsOfOneSecond) {
  // With the new backup there will be five, and keeping 2 means that all three of 2020 are due for
  // removal. The numbers -2 and -10 mark backups of the same second and count as numbers; as text,
  // -10 would come first.
  for (const char* name : {"CAMP-20200101-000000", "CAMP-20200101-000000-2",
                           "CAMP-20200101-000000-10", "CAMP-20210101-000000"}) {
    fs::create_directories(File("saved/") + name);
    for (const char* extension : {".DAT", ".NDX", ".RDX", ".CDX", ".SDX"}) {
      Write(std::string("saved/") + name + "/CAMP" + extension, "old");
    }
  }
  // A foreign file in a folder that is due for removal must survive, and its folder with it. The
  // backup still ends with success and mentions the folder in its messages.
  Write("saved/CAMP-20200101-000000-2/mynotes.txt", "the referee's own");
  const CommandRun run = Backup(2);
  ASSERT_EQ(run.status, kStatusSuccess) << run.err;
  EXPECT_FALSE(fs::exists(File("saved/CAMP-20200101-000000")));
  EXPECT_EQ(Read("saved/CAMP-20200101-000000-2/mynotes.txt"), "the referee's own");
  EXPECT_EQ(fs::directory_iterator(File("saved/CAMP-20200101-000000-2"))->path().filename(),
            "mynotes.txt")
      << "only the backup's own files are removed";
  EXPECT_NE(run.err.find("CAMP-20200101-000000-2; the folder is left, as it holds other files"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(File("saved/CAMP-20200101-000000-10"))) << "-10 comes after -2";
  EXPECT_TRUE(fs::exists(File("saved/CAMP-20210101-000000/CAMP.DAT")));
  EXPECT_TRUE(fs::exists(Line(run.out) + "/CAMP.DAT"));
}

TEST_F(BackupTest, BackupsWithinOneSecondGetNumbersAndARestoreRightAfterOneWorks) {
  const CommandRun first = Capture(RunBackup, BackupOptions{Database(), "", std::nullopt});
  ASSERT_EQ(first.status, kStatusSuccess) << first.err;
  // The restore makes a backup of the replaced files itself, possibly within the same second as
  // the first one, so its folder name must not clash with one already there.
  const CommandRun restore = Capture(RunRestore, RestoreOptions{Database(), Line(first.out)});
  ASSERT_EQ(restore.status, kStatusSuccess) << restore.err;
  const CommandRun second = Backup();
  const CommandRun third = Backup();
  ASSERT_EQ(third.status, kStatusSuccess) << third.err;
  // Stamps of one second differ only by the number; of two seconds, by the stamp.
  const std::string second_name = fs::path(Line(second.out)).filename().string();
  const std::string third_name = fs::path(Line(third.out)).filename().string();
  // The clock may move on between the two runs, so both outcomes are allowed. Within one second
  // the third name is the second plus "-2"; otherwise both are a plain stamp of equal length.
  EXPECT_TRUE(third_name == second_name + "-2" || third_name.size() == second_name.size())
      << second_name << " " << third_name;
  EXPECT_TRUE(characters::CheckDatabase(files_, Line(third.out) + "/CAMP.DAT").Sound());
}

// The data directory as the current directory while the commands run, as
// a relative database name in SKP.CFG's data directory has it.
class InDataDirectory {
 public:
  // The initializer runs before the body, so start_ holds the directory that was current before
  // the change.
  explicit InDataDirectory(const std::string& directory) : start_(os::CurrentDirectory()) {
    os::EnterDirectory(directory);
  }
  // The current directory belongs to the whole process, so it is put back even when the block is
  // left by an exception; later tests would otherwise run in the wrong place.
  ~InDataDirectory() { os::EnterDirectory(start_); }
  // A copy would switch the directory a second time when destroyed, perhaps in the middle of
  // another test.
  InDataDirectory(const InDataDirectory&) = delete;
  InDataDirectory& operator=(const InDataDirectory&) = delete;

 private:
  std::string start_;
};

TEST_F(BackupTest, ThePathsPrintedServeFromAnyDirectory) {
  // Both results outlive the block below, so their paths are checked after the old directory is
  // back. A relative path would no longer lead to the files then.
  CommandRun backup, restore;
  {
    const InDataDirectory data(File(""));
    backup = Capture(RunBackup, BackupOptions{"CAMP", "", std::nullopt});
    restore = Capture(RunRestore, RestoreOptions{"CAMP", Line(backup.out)});
  }
  ASSERT_EQ(backup.status, kStatusSuccess) << backup.err;
  ASSERT_EQ(restore.status, kStatusSuccess) << restore.err;
  EXPECT_TRUE(fs::path(Line(backup.out)).is_absolute()) << backup.out;
  EXPECT_TRUE(fs::exists(Line(backup.out) + "/CAMP.DAT"));
  const std::string kept_line = "the files replaced are kept in ";
  // rfind with position 0 can match at the very start only, so this tests that the message begins
  // with the given words.
  ASSERT_EQ(restore.err.rfind(kept_line, 0), 0u) << restore.err;
  const std::string kept = Line(restore.err).substr(kept_line.size());
  EXPECT_TRUE(fs::path(kept).is_absolute()) << kept;
  EXPECT_TRUE(fs::exists(kept + "/CAMP.DAT"));
}

TEST_F(BackupTest, AMissingDataFileOrBackupFolderIsAFileThatCannotBeRead) {
  const CommandRun backup = Capture(RunBackup, BackupOptions{File("NONE"), "", std::nullopt});
  // A file that is not there gives kStatusUsage, unlike the refusals in the tests above, which
  // give kStatusProblem.
  EXPECT_EQ(backup.status, kStatusUsage);
  EXPECT_NE(backup.err.find("NONE.DAT: cannot be read: file not found"), std::string::npos)
      << backup.err;
  const auto before = DatabaseBytes("");
  // "nowhere" does not exist and "empty" is a folder without database files; both must end in the
  // same message.
  for (const std::string& from : {File("nowhere"), File("empty")}) {
    fs::create_directories(File("empty"));
    const CommandRun restore = Capture(RunRestore, RestoreOptions{Database(), from});
    EXPECT_EQ(restore.status, kStatusUsage) << from << ": " << restore.err;
    EXPECT_NE(restore.err.find("file not found"), std::string::npos) << restore.err;
  }
  EXPECT_EQ(DatabaseBytes(""), before);
}

TEST_F(BackupTest, AFailedCopyDuringARestoreChangesNothingAndLeavesNothing) {
  const std::string folder = Line(Backup().out);
  Write("more.json", R"([{"name": "Cora", "race": "Elf"}])");
  ASSERT_EQ(Capture(RunImport, ImportOptions{Database(), File("more.json")}).status,
            kStatusSuccess);
  const auto before = DatabaseBytes("");
  os::FaultyFileSystem faulty(files_);
  // A restore first writes its copies beside the database with .NEW added to the name. Refusing
  // the one for the data file makes it fail before any of the database's own files is replaced.
  faulty.RefuseCreate(Database() + ".NEW");
  const CommandRun restore =
      Capture([&](const RestoreOptions& options,
                  const Output& output) { return RunRestoreOn(faulty, options, output); },
              RestoreOptions{Database(), folder});
  EXPECT_EQ(restore.status, kStatusProblem);
  EXPECT_NE(restore.err.find("nothing changed"), std::string::npos) << restore.err;
  EXPECT_EQ(DatabaseBytes(""), before);
  // "backups" may remain after the failure, but no .NEW file may.
  EXPECT_EQ(OtherNames(), (std::set<std::string>{"backups", "saved", "more.json"}));
  EXPECT_NE(Read("CAMP.CHG"), "1");
}

TEST_F(BackupTest, ARestoreStoppedAnywhereLeavesOnlyWhatTheNextRestoreRemoves) {
  const std::string folder = Line(Backup().out);
  // The database has not changed since the backup, so these bytes are both the state before a
  // restore and the state after it, wherever the run was stopped.
  const auto saved = DatabaseBytes("");
  // Each round stops one operation later than the last, until a restore gets through without
  // reaching its stop. In this way every point of the run is tried without knowing how many there
  // are.
  for (int stop = 1;; ++stop) {
    os::FaultyFileSystem faulty(files_);
    faulty.StopBefore(stop);
    // The exception breaks off the restore in mid-run, as if the program had ended there. What it
    // printed goes to temporary files that nobody reads.
    try {
      RunRestoreOn(faulty, RestoreOptions{Database(), folder},
                   Output{std::tmpfile(), std::tmpfile()});
    } catch (const os::FaultyFileSystem::Stopped&) {
    }
    const std::set<std::string> others = OtherNames();
    for (const std::string& name : others) {
      EXPECT_TRUE(name == "backups" || name == "saved" || name.ends_with(".NEW"))
          << "stop " << stop << " left " << name;
    }
    // The leftovers are checked before this line, so the run that was not stopped is examined as
    // well.
    if (!faulty.HasStopped()) break;
    // The second restore uses the real file system and must succeed over whatever the stopped one
    // left, clearing away its .NEW files.
    const CommandRun again = Capture(RunRestore, RestoreOptions{Database(), folder});
    ASSERT_EQ(again.status, kStatusSuccess) << "after stop " << stop << ": " << again.err;
    EXPECT_EQ(DatabaseBytes(""), saved);
    EXPECT_EQ(OtherNames(), (std::set<std::string>{"backups", "saved"})) << "stop " << stop;
    // Removing the kept files lets the next round begin from the same state as this one.
    fs::remove_all(File("backups"));
  }
}

}  // namespace
}  // namespace cli::testing
