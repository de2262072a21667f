/*
 * Checks FileExists against real directory entries made in a temporary directory: a file, a
 * directory and a link without a target, along with names that lead nowhere.
 */
#include "ui/file_exists.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace ui {
namespace {

namespace fs = std::filesystem;

TEST(FileExists, AnyEntryCountsButNotAMissingOrEmptyName) {
  char pattern[] = "/tmp/sagekeep-exists-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  std::ofstream(dir / "RACES.LST") << "Elf\n";
  fs::create_directory(dir / "DATA");
  // The target is never made. The link itself is an entry, yet the answer below is false, so the
  // link is followed.
  fs::create_symlink(dir / "gone", dir / "dangling");

  EXPECT_TRUE(FileExists((dir / "RACES.LST").string()));
  EXPECT_TRUE(FileExists((dir / "DATA").string()));
  EXPECT_FALSE(FileExists((dir / "races.lst").string())) << "names are exact here";
  EXPECT_FALSE(FileExists((dir / "CLASSES.LST").string()));
  EXPECT_FALSE(FileExists((dir / "dangling").string()));
  // Here the lookup fails because RACES.LST is no directory, a different system error from a
  // missing name, with the same answer.
  EXPECT_FALSE(FileExists((dir / "RACES.LST" / "x").string()));
  EXPECT_FALSE(FileExists(""));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace ui
