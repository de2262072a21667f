// Every I/O step of a sort is made to fail in turn, and the power is cut at
// every step: afterwards the database opens (restored from its sort copy
// where the program offers that) holding exactly the old records or exactly
// the sorted ones, and the sort's work file is gone.
#include <gtest/gtest.h>

#include "characters/database.h"
#include "db/error_codes.h"
#include "opening/interrupted_sort.h"
#include "opening/screen_open_decisions.h"
#include "sortx/database_sort.h"
#include "testing/faulty_file_system.h"
#include "tests/sortx/sortx_fixture.h"

namespace sortx::testing {
namespace {

const std::vector<Character> kCast = {
    {"Zed", "Human", "Thief", "PC", 3},    {"gone", "Orc", "Fighter", "NPC", 1},
    {"abe", "Elf", "Cleric", "PC", 9},     {"Brun", "dwarf", "thief", "NPC", 3},
    {"Mara", "human", "Ranger", "pc", 12},
};
const std::vector<Character> kSorted = {kCast[2], kCast[3], kCast[4], kCast[0]};

// After the failure: the database as the program opens it next time, through
// the one open path, holds the old records or the sorted ones, and its
// indexes agree with them.
void ExpectOldOrSorted(Bench& bench, const std::vector<std::uint8_t>& old_data) {
  if (bench.Exists("CAMP.@@@")) {
    // Yes to the restore, then a key for the notice of a change cut short.
    bench.ui.console.Type("\r ");
    ASSERT_EQ(opening::OfferSortCopyRestore(bench.ui.interface, bench.engine_, "CAMP.DAT"),
              opening::LeftoverSortCopy::kRestored);
  }
  characters::Database reopened;
  bench.ui.console.Type(" ");  // for a notice of a change cut short
  ASSERT_TRUE(opening::OpenDatabase(bench.ui.interface, bench.engine_, reopened, "CAMP.DAT"));
  characters::CloseDatabase(bench.engine_, reopened);
  EXPECT_FALSE(bench.Exists("SOWRK.$$$"));
  EXPECT_FALSE(bench.Exists("CAMP.@@@"));
  if (bench.Records("CAMP.DAT") != kSorted) {
    EXPECT_EQ(bench.Bytes("CAMP.DAT"), old_data);
  }
  EXPECT_EQ(bench.IndexDisagreement("CAMP.DAT"), "");
}

TEST(SortFaultLoop, AFailedReadWriteSyncOrRenameLosesNothing) {
  for (const os::IoKind kind :
       {os::IoKind::kRead, os::IoKind::kWrite, os::IoKind::kSync, os::IoKind::kRename}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " n " + std::to_string(n));
      Bench bench;
      bench.MakeDatabase("CAMP.DAT", kCast, {2});
      const std::vector<std::uint8_t> old_data = bench.Bytes("CAMP.DAT");
      bench.faulty_.FailNth(kind, n);
      bench.ui.console.Type(" ");  // for a message that waits
      EndsProgram([&] { SortDatabase(bench.ui.interface, bench.engine_, "CAMP.DAT", 'N'); });
      const bool hit = bench.faulty_.FaultHit();
      bench.faulty_.ClearFaults();
      db::StartEngine(bench.engine_);
      ExpectOldOrSorted(bench, old_data);
      if (!hit) {
        EXPECT_EQ(bench.Records("CAMP.DAT"), kSorted);
        break;
      }
      ASSERT_LT(n, 500);
    }
  }
}

TEST(SortFaultLoop, APowerCutAtAnyStepLosesNothing) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n));
    Bench bench;
    bench.MakeDatabase("CAMP.DAT", kCast, {2});
    const std::vector<std::uint8_t> old_data = bench.Bytes("CAMP.DAT");
    // The power goes just before the step: that call and every later one
    // fail without effect.
    os::FaultyFileSystem power(bench.memory_);
    power.StopBefore(n, os::StopCount::kEveryCall, os::AfterStop::kFailEverything);
    db::Engine engine(power);
    engine.ExitProgram = bench.engine_.ExitProgram;
    engine.AvailableMemory = bench.engine_.AvailableMemory;
    engine.Clock = bench.engine_.Clock;
    db::StartEngine(engine);
    bool cut = false;
    try {
      SortDatabase(bench.ui.interface, engine, "CAMP.DAT", 'N');
    } catch (const os::FaultyFileSystem::Stopped&) {
      cut = true;
    }
    bench.memory_.SimulatePowerLoss();
    ExpectOldOrSorted(bench, old_data);
    if (!cut) {
      EXPECT_EQ(bench.Records("CAMP.DAT"), kSorted);
      break;
    }
    ASSERT_LT(n, 1000);
  }
}

}  // namespace
}  // namespace sortx::testing
