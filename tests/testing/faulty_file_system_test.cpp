// The crash-and-fault layer that the engine's failure tests rely on: a stop
// must come exactly before the chosen call and leave the disk as it was then.
#include "testing/faulty_file_system.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "os/io_codes.h"
#include "testing/memory_file_system.h"

namespace os {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes "ab" to a new file A, syncs it, renames it to B and removes B:
// the steps that change the disk are create, write, sync, rename, remove.
// Returns how many of them returned 0.
int ChangeFiles(FileSystem& files) {
  int done = 0;
  OpenResult created = files.Create("A");
  // Without a created file there is nothing to write to, so the later steps are skipped and the
  // count stays 0.
  if (created.code != 0) return done;
  ++done;
  const Bytes data = {'a', 'b'};
  if (created.file->Write(0, data).code == 0) ++done;
  if (created.file->Sync() == 0) ++done;
  created.file->Close();
  if (files.Rename("A", "B") == 0) ++done;
  if (files.Remove("B") == 0) ++done;
  return done;
}

TEST(FaultyFileSystemStop, ComesJustBeforeTheChosenChangeAndThenPassesThrough) {
  // One pass for each change, with a fresh disk, so that every boundary between two steps is
  // tried.
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE("stop before change " + std::to_string(step));
    MemoryFileSystem memory;
    FaultyFileSystem faulty(memory);
    faulty.StopBefore(step);
    EXPECT_THROW(ChangeFiles(faulty), FaultyFileSystem::Stopped);
    EXPECT_TRUE(faulty.HasStopped());
    // A exists once the create is done and until the rename: stops before the write, sync and
    // rename (2 to 4) find it. Before step 1 it is not yet made, and before step 5 it is already
    // called B.
    EXPECT_EQ(memory.Exists("A"), step >= 2 && step <= 4);
    // Step 3 is the sync, so the write before it must already show in the memory layer.
    if (step == 3) {
      EXPECT_EQ(memory.Contents("A"), Bytes({'a', 'b'}));
    }
    // Clears what the stopped run left, behind the faulty layer's back. After step 5 the leftover
    // is B instead, and the second run's rename has to replace it.
    memory.Remove("A");
    EXPECT_EQ(ChangeFiles(faulty), 5) << "after the stop, calls pass through";
  }
  MemoryFileSystem memory;
  FaultyFileSystem faulty(memory);
  // One more than the five changes, so the count never reaches the stop.
  faulty.StopBefore(6);
  EXPECT_EQ(ChangeFiles(faulty), 5);
  EXPECT_FALSE(faulty.HasStopped()) << "fewer changes than the chosen step";
}

TEST(FaultyFileSystemStop, CountsOpensAndReadsOnlyWhenAskedAndCanFailEverythingAfter) {
  MemoryFileSystem memory;
  memory.SetContents("A", {'x'});
  FaultyFileSystem faulty(memory);
  // The very first counted call would stop, so the open and the read passing proves that neither
  // is counted in this mode.
  faulty.StopBefore(1);
  OpenResult opened = faulty.OpenForReading("A");
  ASSERT_EQ(opened.code, 0) << "an open changes nothing: not counted";
  std::uint8_t byte = 0;
  EXPECT_EQ(opened.file->Read(0, {&byte, 1}).code, 0);

  // Arming again starts a new count: the open is call 1 and the read is call 2, which throws. The
  // read goes through a file opened earlier, so existing handles are counted as well.
  faulty.StopBefore(2, StopCount::kEveryCall, AfterStop::kFailEverything);
  EXPECT_EQ(faulty.Open("A").code, 0);
  EXPECT_THROW(opened.file->Read(0, {&byte, 1}), FaultyFileSystem::Stopped);
  // The stop throws once; from then on calls return error codes, the read code for reading and
  // opening, the write code for creating, renaming and removing.
  EXPECT_EQ(opened.file->Read(0, {&byte, 1}).code, kDiskReadError);
  EXPECT_EQ(faulty.Open("A").code, kDiskReadError);
  EXPECT_EQ(faulty.Create("C").code, kDiskWriteError);
  EXPECT_EQ(faulty.CreateReplacement("A").code, kDiskWriteError);
  EXPECT_EQ(faulty.Rename("A", "B"), kDiskWriteError);
  EXPECT_EQ(faulty.Remove("A"), kDiskWriteError);
  // Looks at the memory layer directly, since the faulty one now fails everything: no failed call
  // got through to the disk.
  EXPECT_EQ(memory.Contents("A"), Bytes{'x'});
  EXPECT_FALSE(memory.Exists("C"));
}

TEST(FaultyFileSystemRefusal, RefusedNamesIgnoreCaseAndLeaveOthersAlone) {
  MemoryFileSystem memory;
  memory.SetContents("CAMP.DAT", {'x'});
  memory.SetContents("CAMP.NDX", {'y'});
  FaultyFileSystem faulty(memory);
  faulty.RefuseOpen("camp.dat");
  faulty.RefuseCreate("NEW.DAT");
  faulty.RefuseRenameTo("CAMP.NDX");
  EXPECT_EQ(faulty.Open("CAMP.DAT").code, kAccessDenied);
  EXPECT_EQ(faulty.OpenForReading("CAMP.DAT").code, kAccessDenied);
  // CAMP.NDX is refused only as the target of a rename, so opening it still works.
  EXPECT_EQ(faulty.Open("CAMP.NDX").code, 0);
  EXPECT_EQ(faulty.Create("new.dat").code, kAccessDenied);
  EXPECT_EQ(faulty.Rename("CAMP.DAT", "camp.ndx"), kAccessDenied);
  EXPECT_EQ(memory.Contents("CAMP.DAT"), Bytes{'x'});
  EXPECT_EQ(memory.Contents("CAMP.NDX"), Bytes{'y'});
}

TEST(FaultyFileSystemFault, FailsTheChosenOperationOnlyOrEveryOneAfterItWhenSticky) {
  MemoryFileSystem memory;
  FaultyFileSystem faulty(memory);
  OpenResult created = faulty.Create("A");
  ASSERT_EQ(created.code, 0);
  const Bytes data = {'a'};
  for (const bool sticky : {false, true}) {
    SCOPED_TRACE(sticky ? "sticky" : "once");
    // Each pass relies on FailNth clearing the count and the hit flag of the pass before;
    // otherwise the second pass would start with three writes counted and FaultHit already true.
    faulty.FailNth(IoKind::kWrite, 2, sticky);
    EXPECT_EQ(created.file->Write(0, data).code, 0);
    EXPECT_FALSE(faulty.FaultHit());
    EXPECT_EQ(created.file->Write(0, data).code, kDiskWriteError);
    EXPECT_TRUE(faulty.FaultHit());
    // The third write tells the two modes apart: it works again after a single fault and keeps
    // failing after a sticky one.
    EXPECT_EQ(created.file->Write(0, data).code, sticky ? kDiskWriteError : 0);
    EXPECT_EQ(created.file->Sync(), 0) << "another kind";
    // The failed writes count too: three attempts per pass, whatever their result.
    EXPECT_EQ(faulty.Count(IoKind::kWrite), 3);
  }
}

}  // namespace
}  // namespace os
