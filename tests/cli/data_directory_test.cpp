// SKP.CFG as the subcommands read it: the first line, as the full-screen
// program reads it (the same reader), and its faults reported by name.
#include "cli/data_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/memory_file_system.h"

namespace cli {
namespace {

// Copies by iterator, so a NUL inside the text is kept.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(DataDirectory, TheFirstLineUpToCtrlZOrTheEightiethCharacter) {
  // Exactly as long as the limit, so the three characters added in the last case are the ones cut
  // off.
  const std::string long_name(kMaxDataDirectory, 'd');
  const struct {
    const char* what;
    std::string content;
    std::string directory;
  } cases[] = {
      {"CR LF", "DATA\r\nother\r\n", "DATA"},
      {"lone CR", "DATA\rother", "DATA"},
      {"blanks kept", " DATA \n", " DATA "},
      {"empty file", "", ""},
      {"Ctrl-Z ends the file", "DA\x1ATA\n", "DA"},
      {"cut after 80 characters", long_name + "xyz\n", long_name},
  };
  for (const auto& c : cases) {
    os::MemoryFileSystem files;
    files.SetContents(kConfigurationFile, Bytes(c.content));
    // Starts with a value no case expects, so a reader that leaves the directory untouched fails
    // even for the empty file.
    std::string directory = "stale";
    std::string error;
    EXPECT_TRUE(ConfiguredDataDirectory(files, directory, error)) << c.what << ": " << error;
    EXPECT_EQ(directory, c.directory) << c.what;
  }
}

TEST(DataDirectory, NoFileIsTheCurrentDirectoryAndFaultsAreNamed) {
  os::MemoryFileSystem files;
  std::string directory = "stale";
  std::string error;
  // A missing file counts as success and must still clear the old value.
  EXPECT_TRUE(ConfiguredDataDirectory(files, directory, error));
  EXPECT_EQ(directory, "");

  // The length 6 is given because a string made from the bare literal would end at the NUL and
  // hold only "DA".
  files.SetContents(kConfigurationFile, Bytes(std::string("DA\0TA\n", 6)));
  EXPECT_FALSE(ConfiguredDataDirectory(files, directory, error));
  EXPECT_EQ(error, "its first line holds a NUL");
  // The "DA" before the NUL must not come through as a directory.
  EXPECT_EQ(directory, "");
}

}  // namespace
}  // namespace cli
