// Start-up files that are huge (4 GB, no disk used): read only as far as
// they can matter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/configuration.h"
#include "app/name_list.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/huge_file.h"

namespace app {
namespace {

using os::testing::MakeHugeFile;
using os::testing::ReadCountingFileSystem;
using os::testing::TempWorkingDirectory;

TEST(BoundedReading, AHugeConfigurationFileIsReadToItsEightiethByte) {
  TempWorkingDirectory here;
  std::filesystem::create_directory(here.path() / "DATA");
  ASSERT_TRUE(MakeHugeFile("SKP.CFG", "DATA\r\n"));
  testing::ShellFixture f;
  ReadCountingFileSystem counting(f.files);
  EXPECT_EQ(ReadConfiguration(f.interface, counting), ConfigurationResult::kApplied);
  EXPECT_EQ(std::filesystem::current_path(), here.path() / "DATA");
  EXPECT_LE(counting.bytes_read(), static_cast<std::int64_t>(kMaxDataDirectory));
}

TEST(BoundedReading, AHugeListIsReadNoFurtherThanItsLimit) {
  TempWorkingDirectory here;
  // One name, then a line of zero bytes that never ends within the limit.
  ASSERT_TRUE(MakeHugeFile("RACES.LST", "Elf\r\n"));
  os::PosixFileSystem posix;
  ReadCountingFileSystem counting(posix);
  std::vector<std::string> names;
  ASSERT_TRUE(ParseNameListFile(counting, "RACES.LST", kRaceRules, names));
  EXPECT_EQ(names, (std::vector<std::string>{"Elf", std::string(20, '\0')}));
  EXPECT_LE(counting.bytes_read(), kListReadLimit);
}

}  // namespace
}  // namespace app
