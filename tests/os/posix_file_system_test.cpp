/*
 * Runs the POSIX file system against real files in a temporary directory. Each test starts from a
 * Data directory holding a three-byte PARTY.DAT, then reaches it through differently cased names.
 * Results are checked as numeric codes, with 0 for success, and partly confirmed through
 * std::filesystem, which does no case matching of its own.
 */
#include "os/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

#include "os/io_codes.h"
#include "tests/support/temp_directory.h"

namespace os {
namespace {

class PosixFileSystemTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object and calls this before each test, so changes to files_ or
  // PARTY.DAT don't carry over through the fixture.
  void SetUp() override {
    std::filesystem::create_directory(root_.path() / "Data");
    std::ofstream(root_.path() / "Data" / "PARTY.DAT") << "abc";
  }

  std::string Path(const std::string& relative) const { return (root_.path() / relative).string(); }

  os::testing::TempDirectory root_;
  PosixFileSystem files_;
};

TEST_F(PosixFileSystemTest, NamesResolveCaseInsensitivelyOnlyWhenMissing) {
  EXPECT_EQ(ResolvePathCase(Path("data/party.dat")), Path("Data/PARTY.DAT"));
  EXPECT_EQ(ResolvePathCase(Path("Data/PARTY.DAT")), Path("Data/PARTY.DAT"));
  // The directory part is matched even when the last name has no match; that name then keeps the
  // case it was given, which is what a new file needs.
  EXPECT_EQ(ResolvePathCase(Path("data/new.dat")), Path("Data/new.dat"));
  // Now two names differ only in case, and the exact one must win over PARTY.DAT. This needs a
  // case-sensitive file system under the temporary directory.
  std::ofstream(root_.path() / "Data" / "party.dat") << "x";
  EXPECT_EQ(ResolvePathCase(Path("Data/party.dat")), Path("Data/party.dat"));
}

TEST_F(PosixFileSystemTest, ReadsWritesAndReportsCodes) {
  OpenResult opened = files_.Open(Path("DATA/party.dat"));
  ASSERT_EQ(opened.code, 0);
  std::vector<std::uint8_t> buffer(10);
  // Asking for 10 bytes of a 3-byte file is a short read, not an error.
  EXPECT_EQ(opened.file->Read(0, buffer).bytes, 3u);
  const std::vector<std::uint8_t> data{1, 2, 3, 4};
  // Writing 4 bytes at offset 5, past the end at 3, extends the file to 5 + 4 = 9 bytes.
  EXPECT_EQ(opened.file->Write(5, data).bytes, 4u);
  EXPECT_EQ(opened.file->Size(), 9);
  EXPECT_EQ(opened.file->Sync(), 0);
  EXPECT_EQ(opened.file->Close(), 0);
  // A second close reports code 6 instead of succeeding again.
  EXPECT_EQ(opened.file->Close(), 6);
  EXPECT_EQ(files_.Open(Path("Data/missing.dat")).code, 2);
  EXPECT_EQ(files_.Open(Path("Nowhere/missing.dat")).code, 2);
  EXPECT_EQ(files_.SyncDirectoryOf(Path("Data/PARTY.DAT")), 0);
  // The old name is matched to PARTY.DAT. The removal below then finds OTHER.DAT by its lower-case
  // name, which the last check confirms on disk.
  EXPECT_EQ(files_.Rename(Path("data/party.dat"), Path("Data/OTHER.DAT")), 0);
  EXPECT_EQ(files_.Remove(Path("data/other.dat")), 0);
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "Data" / "OTHER.DAT"));
}

TEST_F(PosixFileSystemTest, StatAndListDescribeEntriesAsTheyLeadTo) {
  std::filesystem::create_symlink(root_.path() / "Data" / "PARTY.DAT",
                                  root_.path() / "Data" / "link.dat");
  // The target is never created, so Stat on this link must fail, while List still shows the entry,
  // as kOther.
  std::filesystem::create_symlink(root_.path() / "gone", root_.path() / "Data" / "dangling");
  // A FIFO exists but is neither a regular file nor a directory, which gives List a second kOther
  // case.
  ASSERT_EQ(::mkfifo(Path("Data/pipe").c_str(), 0600), 0);
  const StatResult party = files_.Stat(Path("data/party.dat"));
  ASSERT_EQ(party.code, 0);
  EXPECT_EQ(party.info.name, "PARTY.DAT");
  EXPECT_EQ(party.info.kind, FileInfo::Kind::kRegular);
  EXPECT_EQ(party.info.size, 3u);
  EXPECT_TRUE(party.info.writable);
  EXPECT_EQ(files_.Stat(Path("Data")).info.kind, FileInfo::Kind::kDirectory);
  EXPECT_EQ(files_.Stat(Path("Data/missing")).code, kFileNotFound);
  EXPECT_NE(files_.Stat(Path("Data/dangling")).code, 0);
  EXPECT_NE(files_.Stat(Path("Data/PARTY.DAT/x")).code, 0);
  EXPECT_NE(files_.Stat("").code, 0);
  // No write permission in the mode: not writable, whoever runs the test.
  ASSERT_EQ(::chmod(Path("Data/PARTY.DAT").c_str(), 0444), 0);
  EXPECT_FALSE(files_.Stat(Path("Data/PARTY.DAT")).info.writable);

  const ListResult listed = files_.List(Path("data"));
  ASSERT_EQ(listed.code, 0);
  std::map<std::string, FileInfo::Kind> kinds;
  // The map sorts by name, so the comparison doesn't depend on the order in which the directory is
  // read.
  for (const FileInfo& entry : listed.entries) kinds[entry.name] = entry.kind;
  EXPECT_EQ(kinds, (std::map<std::string, FileInfo::Kind>{{"PARTY.DAT", FileInfo::Kind::kRegular},
                                                          {"dangling", FileInfo::Kind::kOther},
                                                          {"link.dat", FileInfo::Kind::kRegular},
                                                          {"pipe", FileInfo::Kind::kOther}}));
  EXPECT_NE(files_.List(Path("Data/PARTY.DAT")).code, 0);
  EXPECT_NE(files_.List(Path("Nowhere")).code, 0);
}

TEST_F(PosixFileSystemTest, OpenForReadingRefusesWritesAndWhatIsNotAFile) {
  // With no write permission left, the open can succeed for an ordinary user only if it asks for
  // reading alone.
  ASSERT_EQ(::chmod(Path("Data/PARTY.DAT").c_str(), 0444), 0);
  OpenResult opened = files_.OpenForReading(Path("data/party.dat"));
  ASSERT_EQ(opened.code, 0);
  std::vector<std::uint8_t> buffer(3);
  EXPECT_EQ(opened.file->Read(0, buffer).bytes, 3u);
  EXPECT_EQ(opened.file->Write(0, buffer).code, kAccessDenied);
  // A FIFO without a writer is refused at once instead of waiting.
  ASSERT_EQ(::mkfifo(Path("Data/pipe").c_str(), 0600), 0);
  EXPECT_EQ(files_.OpenForReading(Path("Data/pipe")).code, kAccessDenied);
  // A directory is refused at the open, not at the first read.
  EXPECT_EQ(files_.OpenForReading(Path("Data")).code, kAccessDenied);
  EXPECT_EQ(files_.OpenForReading(Path("Data/missing")).code, kFileNotFound);
}

TEST_F(PosixFileSystemTest, DirectoriesAreMadeOnceAndRemovedOnlyWhenEmpty) {
  EXPECT_EQ(files_.MakeDirectory(Path("data/saves")), 0) << "made in the case-matched Data";
  EXPECT_TRUE(std::filesystem::is_directory(root_.path() / "Data" / "saves"));
  // SAVES matches the existing saves, so it counts as already there, although POSIX itself would
  // allow both names. A regular file of that name blocks the call with the same code.
  EXPECT_EQ(files_.MakeDirectory(Path("Data/SAVES")), kAccessDenied);
  EXPECT_EQ(files_.MakeDirectory(Path("Data/PARTY.DAT")), kAccessDenied);
  EXPECT_TRUE(IsNotFound(files_.MakeDirectory(Path("Nowhere/saves"))));
  std::ofstream(root_.path() / "Data" / "saves" / "notes.txt") << "mine";
  // The directory still holds notes.txt, so removal must fail and leave the file in place; once
  // the file is gone, the same directory can be removed under another case.
  EXPECT_EQ(files_.RemoveDirectory(Path("Data/saves")), kAccessDenied);
  EXPECT_NE(files_.RemoveDirectory(Path("Data/PARTY.DAT")), 0);
  EXPECT_TRUE(std::filesystem::exists(root_.path() / "Data" / "saves" / "notes.txt"));
  ASSERT_EQ(files_.Remove(Path("Data/saves/notes.txt")), 0);
  EXPECT_EQ(files_.RemoveDirectory(Path("data/SAVES")), 0);
  EXPECT_TRUE(IsNotFound(files_.RemoveDirectory(Path("Data/saves"))));
}

// EIO and ENOSPC have no code of their own here, so they return the caller's fallback, 42, a value
// chosen to differ from the mapped codes.
TEST(CodeFromErrno, MapsTheSystemErrorsOrGivesTheFallback) {
  const struct {
    int error_number;
    std::int16_t code;
  } cases[] = {
      {ENOENT, kFileNotFound},
      {ENOTDIR, kPathNotFound},
      {EMFILE, kTooManyOpenFiles},
      {EISDIR, kAccessDenied},
      {EACCES, kAccessDenied},
      {EROFS, kAccessDenied},
      {EXDEV, kCannotRenameAcrossDrives},
      {EIO, 42},
      {ENOSPC, 42},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CodeFromErrno(c.error_number, 42), c.code) << c.error_number;
}

}  // namespace
}  // namespace os
