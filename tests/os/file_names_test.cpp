/*
 * Checks how paths are split, matched for wildcards, made absolute and tested for being a
 * directory. The splitting and expanding cases work on text alone, while the directory checks ask
 * the real file system.
 */
#include "os/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace os {
namespace {

// Only the last dot of the last component starts an extension: A.B.C gives A.B, and the dot in
// b.c/ is ignored. A leading dot starts none, and a last component of . or .. counts as a
// directory, leaving an empty name.
TEST(FileNamesTest, SplitsDirectoryBaseNameAndExtension) {
  const struct {
    std::string path, base, without_extension, with_extension;
  } cases[] = {
      {"CAMP.DAT", "CAMP", "CAMP", "CAMP.DAT"},
      {"data/CAMP.DAT", "CAMP", "data/CAMP", "CAMP.DAT"},
      {"/a/b.c/CAMP", "CAMP", "/a/b.c/CAMP", "CAMP"},
      {"A.B.C", "A.B", "A.B", "A.B.C"},
      {"CAMP.", "CAMP", "CAMP", "CAMP."},
      {".hidden", ".hidden", ".hidden", ".hidden"},
      {"..", "", "../", ""},
      {"x/.", "", "x/./", ""},
      {"sub/", "", "sub/", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(BaseName(c.path), c.base);
    EXPECT_EQ(PathWithoutExtension(c.path), c.without_extension);
    EXPECT_EQ(NameWithExtension(c.path), c.with_extension);
  }
}

TEST(FileNamesTest, WildcardsAreStarAndQuestionMark) {
  EXPECT_TRUE(HasWildcard("C*.DAT"));
  EXPECT_TRUE(HasWildcard("CAMP?"));
  EXPECT_FALSE(HasWildcard("CAMP.DAT"));
}

TEST(FileNamesTest, ExpandMakesAbsoluteKeepingCase) {
  const std::string current = std::filesystem::current_path().string();
  EXPECT_EQ(ExpandFileName("Camp.DAT"), current + "/Camp.DAT");
  // The . is dropped and b/.. cancels out; the wildcard passes through unexpanded.
  EXPECT_EQ(ExpandFileName("/a/./b/../C*.DAT"), "/a/C*.DAT");
  EXPECT_EQ(ExpandFileName("/../x"), "/x");
  // A final .. leaves the parent with its slash.
  EXPECT_EQ(ExpandFileName("/a/b/.."), "/a/");
}

TEST(FileNamesTest, DirectoryExistsOnlyForDirectories) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  EXPECT_TRUE(DirectoryExists(base.string()));
  EXPECT_FALSE(DirectoryExists((base / "no-such-directory-here").string()));
  EXPECT_FALSE(DirectoryExists("/proc/self/status"));
  EXPECT_FALSE(DirectoryExists(""));
}

}  // namespace
}  // namespace os
