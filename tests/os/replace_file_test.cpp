// The safe replacement of a whole file, on memory files with faults: every
// failure leaves the old file as it was and no new file behind.
#include "os/replace_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "os/io_codes.h"
#include "testing/faulty_file_system.h"
#include "testing/memory_file_system.h"

namespace os {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Whole listings are compared, so a leftover temporary file shows up whatever its name is.
std::vector<std::string> Names(FileSystem& files) {
  std::vector<std::string> names;
  for (const FileInfo& entry : files.List(".").entries) names.push_back(entry.name);
  return names;
}

// The name is asked for in lower case, and the entry must keep its upper case. Contents are read
// after the power loss, so they match only if the new bytes and their name were durable when
// ReplaceFile returned. FRESH.PAD takes the path where there is no old file.
TEST(ReplaceFile, ReplacesDurablyKeepingTheNameItsCaseAndNothingElse) {
  MemoryFileSystem memory;
  memory.SetContents("NOTES.PAD", Bytes("old"));
  ASSERT_EQ(ReplaceFile(memory, "notes.pad", Bytes("new")), 0);
  EXPECT_EQ(Names(memory), std::vector<std::string>{"NOTES.PAD"});
  memory.SimulatePowerLoss();
  EXPECT_EQ(memory.Contents("NOTES.PAD"), Bytes("new"));
  ASSERT_EQ(ReplaceFile(memory, "FRESH.PAD", Bytes("made")), 0);
  memory.SimulatePowerLoss();
  EXPECT_EQ(memory.Contents("FRESH.PAD"), Bytes("made"));
}

TEST(ReplaceFile, AFailureAtAnyStepLeavesTheOldFileAndNoNewOne) {
  const struct {
    const char* what;
    std::function<void(FaultyFileSystem&)> arm;
    std::int16_t code;
  } cases[] = {
      {"write", [](FaultyFileSystem& f) { f.FailNth(IoKind::kWrite, 1); }, kDiskWriteError},
      {"file sync", [](FaultyFileSystem& f) { f.FailNth(IoKind::kSync, 1); }, kDiskWriteError},
      {"rename", [](FaultyFileSystem& f) { f.RefuseRenameTo("NOTES.PAD"); }, kAccessDenied},
  };
  // Every round starts from a new memory file system. The faults sit in a wrapper around it, and
  // the checks read the inner one, past the faults.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem memory;
    memory.SetContents("NOTES.PAD", Bytes("precious"));
    FaultyFileSystem faulty(memory);
    c.arm(faulty);
    EXPECT_EQ(ReplaceFile(faulty, "NOTES.PAD", Bytes("new notes")), c.code);
    EXPECT_EQ(memory.Contents("NOTES.PAD"), Bytes("precious"));
    EXPECT_EQ(Names(memory), std::vector<std::string>{"NOTES.PAD"});
  }
}

// Here the rename has already been done, so the error means that the change may not last, not that
// it never took place. That is why the contents are checked only after the power loss, which
// brings back the old file.
TEST(ReplaceFile, AFailedDirectorySyncIsReportedAndAPowerLossThenKeepsTheOldFile) {
  MemoryFileSystem memory;
  memory.SetContents("NOTES.PAD", Bytes("precious"));
  FaultyFileSystem faulty(memory);
  faulty.FailNth(IoKind::kSync, 2);  // the file's sync passes, the directory's fails
  EXPECT_EQ(ReplaceFile(faulty, "NOTES.PAD", Bytes("new")), kDiskWriteError);
  memory.SimulatePowerLoss();
  EXPECT_EQ(memory.Contents("NOTES.PAD"), Bytes("precious"));
}

TEST(ReplaceFile, AReadOnlyFileOrADirectoryIsNotReplaced) {
  MemoryFileSystem memory;
  memory.SetContents("LOCKED.PAD", Bytes("keep"));
  memory.SetReadOnly("LOCKED.PAD", true);
  // Storing a file below DIR.PAD is what makes DIR.PAD a directory.
  memory.SetContents("DIR.PAD/inside", Bytes("x"));
  EXPECT_EQ(ReplaceFile(memory, "LOCKED.PAD", Bytes("new")), kAccessDenied);
  EXPECT_EQ(memory.Contents("LOCKED.PAD"), Bytes("keep"));
  EXPECT_EQ(ReplaceFile(memory, "DIR.PAD", Bytes("new")), kAccessDenied);
  // Exists answers false for a directory, so the listing that follows is what proves DIR.PAD is
  // still there.
  EXPECT_FALSE(memory.Exists("DIR.PAD"));
  EXPECT_EQ(Names(memory), (std::vector<std::string>{"DIR.PAD", "LOCKED.PAD"}));
}

}  // namespace
}  // namespace os
