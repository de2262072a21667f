#include "os/posix_file_system.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace db_test {
namespace {

class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("sagekeep-db-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Data");
    std::ofstream(root_ / "Data" / "PARTY.DAT") << "abc";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  std::filesystem::path root_;
  os::PosixFileSystem files_;
};

TEST_F(PosixFileSystemTest, NamesResolveCaseInsensitivelyOnlyWhenMissing) {
  EXPECT_EQ(os::ResolvePathCase(Path("data/party.dat")), Path("Data/PARTY.DAT"));
  EXPECT_EQ(os::ResolvePathCase(Path("Data/PARTY.DAT")), Path("Data/PARTY.DAT"));
  EXPECT_EQ(os::ResolvePathCase(Path("data/new.dat")), Path("Data/new.dat"));
  std::ofstream(root_ / "Data" / "party.dat") << "x";
  EXPECT_EQ(os::ResolvePathCase(Path("Data/party.dat")), Path("Data/party.dat"));
}

TEST_F(PosixFileSystemTest, ReadsWritesAndReportsCodes) {
  os::OpenResult opened = files_.Open(Path("DATA/party.dat"));
  ASSERT_EQ(opened.code, 0);
  std::vector<std::uint8_t> buffer(10);
  EXPECT_EQ(opened.file->Read(0, buffer).bytes, 3u);
  const std::vector<std::uint8_t> data{1, 2, 3, 4};
  EXPECT_EQ(opened.file->Write(5, data).bytes, 4u);
  EXPECT_EQ(opened.file->Size(), 9);
  EXPECT_EQ(opened.file->Sync(), 0);
  EXPECT_EQ(opened.file->Close(), 0);
  EXPECT_EQ(opened.file->Close(), 6);
  EXPECT_EQ(files_.Open(Path("Data/missing.dat")).code, 2);
  EXPECT_EQ(files_.Open(Path("Nowhere/missing.dat")).code, 2);
  EXPECT_EQ(files_.SyncDirectoryOf(Path("Data/PARTY.DAT")), 0);
  EXPECT_EQ(files_.Rename(Path("data/party.dat"), Path("Data/OTHER.DAT")), 0);
  EXPECT_EQ(files_.Remove(Path("data/other.dat")), 0);
  EXPECT_FALSE(std::filesystem::exists(root_ / "Data" / "OTHER.DAT"));
}

}  // namespace
}  // namespace db_test
