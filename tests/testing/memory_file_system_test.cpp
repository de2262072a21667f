// The in-memory file layer's directories, made and removed as on a disk.
#include "testing/memory_file_system.h"

#include <gtest/gtest.h>

#include "os/io_codes.h"

namespace os {
namespace {

// Compares names exactly, case included, so it also checks that a listing keeps the spelling a
// directory was made with.
bool Lists(MemoryFileSystem& files, const std::string& directory, const std::string& name) {
  for (const FileInfo& entry : files.List(directory).entries) {
    if (entry.name == name) return true;
  }
  return false;
}

TEST(MemoryFileSystemDirectories, AreMadeEmptyAndRemovedOnlyWhenEmpty) {
  MemoryFileSystem files;
  ASSERT_EQ(files.MakeDirectory("saves"), 0);
  EXPECT_EQ(files.Stat("SAVES").info.kind, FileInfo::Kind::kDirectory);
  EXPECT_TRUE(files.List("saves").entries.empty());
  EXPECT_TRUE(Lists(files, ".", "saves"));
  // Names are matched without regard to case, so this is the directory that already exists. The
  // next call fails for another reason: its parent is missing.
  EXPECT_EQ(files.MakeDirectory("Saves"), kAccessDenied);
  EXPECT_EQ(files.MakeDirectory("nowhere/saves"), kPathNotFound);
  ASSERT_EQ(files.MakeDirectory("saves/old"), 0);
  files.SetContents("saves/old/notes.txt", {'x'});
  EXPECT_EQ(files.RemoveDirectory("saves/old"), kAccessDenied);
  // The name exists but is a file, which gives a different code from a name that does not exist at
  // all, as in the last check of this test.
  EXPECT_EQ(files.RemoveDirectory("saves/old/notes.txt"), kPathNotFound);
  ASSERT_EQ(files.Remove("saves/old/notes.txt"), 0);
  EXPECT_EQ(files.RemoveDirectory("saves/old"), 0);
  EXPECT_TRUE(IsNotFound(files.Stat("saves/old").code));
  EXPECT_EQ(files.RemoveDirectory("saves/old"), kFileNotFound);
}

TEST(MemoryFileSystemDirectories, RenameTakesEverythingUnderTheDirectory) {
  MemoryFileSystem files;
  ASSERT_EQ(files.MakeDirectory("part"), 0);
  // No file lies under this directory, so it arrives at the new name only if the rename moves
  // directory entries as well as files.
  ASSERT_EQ(files.MakeDirectory("part/empty"), 0);
  files.SetContents("part/CAMP.DAT", {'d'});
  // Shares the first four letters with "part" but is not under "part/"; a rename that matched bare
  // prefixes would move it too.
  files.SetContents("partner.txt", {'p'});
  ASSERT_EQ(files.MakeDirectory("full"), 0);
  files.SetContents("full/x", {'x'});
  // The refusal must also leave "part" where it was, because the next rename starts from it.
  EXPECT_EQ(files.Rename("part", "full"), kAccessDenied) << "only over an empty directory";
  ASSERT_EQ(files.Rename("part", "done"), 0);
  EXPECT_EQ(files.Contents("done/CAMP.DAT"), std::vector<std::uint8_t>{'d'});
  EXPECT_EQ(files.Stat("done/empty").info.kind, FileInfo::Kind::kDirectory);
  EXPECT_FALSE(files.Exists("part/CAMP.DAT"));
  EXPECT_TRUE(IsNotFound(files.Stat("part").code));
  EXPECT_TRUE(files.Exists("partner.txt")) << "a name that only begins alike stays";
}

TEST(MemoryFileSystemDirectories, AnUnsyncedDirectoryIsLostWithThePower) {
  MemoryFileSystem files;
  ASSERT_EQ(files.MakeDirectory("kept"), 0);
  // Stands between the two MakeDirectory calls on purpose: it makes "kept" durable, while "lost"
  // is made after it and has no sync of its own.
  ASSERT_EQ(files.SyncDirectoryOf("kept"), 0);
  ASSERT_EQ(files.MakeDirectory("lost"), 0);
  files.SimulatePowerLoss();
  EXPECT_EQ(files.Stat("kept").code, 0);
  EXPECT_TRUE(IsNotFound(files.Stat("lost").code));
}

}  // namespace
}  // namespace os
