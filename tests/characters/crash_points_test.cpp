// A failed write or sync at every step of the same changes, followed by the
// failure handler's closes, and a kill or a power loss at every step that changes the disk during
// an add that splits every index, an edit that changes three keys, a deletion that merges pages,
// and a rebuild, and during the close that follows each (where the indexes, only written while
// the change was made durable, are synced before the change marker is settled). After each, the
// database is opened through the program's own open path: its indexes must hold exactly the keys
// of its live records, and a change that was confirmed must be there.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "characters/change_marker.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/database_check.h"
#include "characters/rebuild_indexes.h"
#include "opening/index_rebuild.h"
#include "opening/screen_open_decisions.h"
#include "testing/faulty_file_system.h"
#include "testing/memory_file_system.h"
#include "tests/characters/index_agreement.h"
#include "tests/support/interface_fixture.h"

namespace characters::testing {
namespace {

using opening::OpenDatabase;
using opening::RebuildIndexFiles;

struct UnexpectedEnd {};

constexpr int kSeeded = 26;  // every index one full page

CharacterRecord Character(int i) {
  CharacterRecord record = NewCharacter();
  record.Name.Assign("Hero " + std::to_string(100 + i));
  record.Race.Assign("Race " + std::to_string(100 + i));
  record.Class.Assign("Class " + std::to_string(100 + i));
  record.PCStatus.Assign(std::to_string(100 + i));
  return record;
}

// One run of the program over `memory`: an engine, a terminal, a database.
struct ProgramRun {
  explicit ProgramRun(os::FileSystem& files) : engine(files) {
    engine.ExitProgram = [](int) { throw UnexpectedEnd{}; };
    engine.AvailableMemory = [] { return std::uint64_t{1} << 30; };
    db::StartEngine(engine);
  }
  db::Engine engine;
  ui::testing::InterfaceFixture ui;
  Database database;
};

struct Operation {
  const char* name;
  int seeded;  // characters before the change
  std::function<void(ProgramRun&)> change;
  // What the seeded database goes through before the change, if anything.
  std::function<void(ProgramRun&)> prepare = nullptr;
};

const Operation kOperations[] = {
    {"AddThatSplitsEveryIndex", kSeeded,
     [](ProgramRun& run) {
       CharacterStore store(run.engine, run.database);
       store.Add(Character(kSeeded + 1));
       store.Flush();
     }},
    {"EditThatChangesThreeKeys", kSeeded,
     [](ProgramRun& run) {
       CharacterStore store(run.engine, run.database);
       CharacterRecord record = store.Read(7);
       const CharacterKeys old_keys = KeysOf(record);
       record.Name.Assign("Renamed");
       record.Race.Assign("Other race");
       record.Class.Assign("Other class");
       store.Replace(7, old_keys, record);
       store.Flush();
     }},
    {"DeletionThatMergesPages", kSeeded + 1,
     [](ProgramRun& run) {
       CharacterStore store(run.engine, run.database);
       store.Delete(3, KeysOf(store.Read(3)));
       store.Flush();
     }},
    {"AddThatReusesAFreedSlot", kSeeded + 1,
     [](ProgramRun& run) {
       CharacterStore store(run.engine, run.database);
       store.Add(Character(kSeeded + 2));
       store.Flush();
     },
     [](ProgramRun& run) {
       CharacterStore store(run.engine, run.database);
       store.Delete(5, KeysOf(store.Read(5)));
       store.Flush();
     }},
    {"Rebuild", kSeeded + 1,
     [](ProgramRun& run) { RebuildIndexFiles(run.ui.interface, run.engine, run.database); }},
};

std::set<std::string> LiveNames(const os::MemoryFileSystem& memory) {
  const FileBytes data = *memory.Contents("CAMP.DAT");
  std::set<std::string> names;
  for (std::int32_t rec_no : LiveRecordNumbers(data)) {
    const auto at = data.begin() + rec_no * static_cast<std::ptrdiff_t>(kCharacterRecordSize);
    RecordBytes bytes;
    std::copy(at, at + kCharacterRecordSize, bytes.begin());
    names.insert(DecodeRecord(bytes).Name.Value());
  }
  return names;
}

// A power loss drops every write not synced; the unlucky one keeps the
// change marker's last write all the same (the disk may write back in any
// order), so a "0" written before the indexes were durable is caught.
enum class Stop { kKill, kPowerLoss, kPowerLossKeepingTheMarker };

std::string StopName(Stop stop) {
  switch (stop) {
    case Stop::kKill:
      return "kill";
    case Stop::kPowerLoss:
      return "power loss";
    case Stop::kPowerLossKeepingTheMarker:
      return "power loss keeping the marker";
  }
  return "";
}

void CutThePower(os::MemoryFileSystem& memory, Stop stop) {
  const auto marker = memory.Contents("CAMP.CHG");
  memory.SimulatePowerLoss();
  if (stop == Stop::kPowerLossKeepingTheMarker && marker) memory.SetContents("CAMP.CHG", *marker);
}

class CrashPointsTest : public ::testing::TestWithParam<Operation> {
 protected:
  // The seeded database, flushed and closed.
  void Seed(os::MemoryFileSystem& memory) {
    ProgramRun run(memory);
    ASSERT_TRUE(OpenDatabase(run.ui.interface, run.engine, run.database, "CAMP.DAT"));
    CharacterStore store(run.engine, run.database);
    for (int i = 1; i <= GetParam().seeded; ++i) store.Add(Character(i));
    store.Flush();
    if (GetParam().prepare) GetParam().prepare(run);
    CloseDatabase(run.engine, run.database);
  }

  // Runs the change and the close after it with a stop before step `step`;
  // false when they went through without reaching that step. `confirmed`
  // tells whether the change had returned (it was confirmed) by then.
  bool ChangeStoppedAt(os::MemoryFileSystem& memory, int step, bool& confirmed) {
    // A kill stops the program just before the step; what runs on (the
    // destructors) is the test's own.
    os::FaultyFileSystem crashing(memory);
    ProgramRun run(crashing);
    confirmed = false;
    if (!OpenDatabase(run.ui.interface, run.engine, run.database, "CAMP.DAT")) return false;
    crashing.StopBefore(step);
    try {
      GetParam().change(run);
      confirmed = true;
      CloseDatabase(run.engine, run.database);
    } catch (const os::FaultyFileSystem::Stopped&) {
      return true;
    }
    return false;
  }

  // The live names of the seeded database before the change and after it.
  void NamesBeforeAndAfter(std::set<std::string>& before, std::set<std::string>& after) {
    os::MemoryFileSystem memory;
    Seed(memory);
    before = LiveNames(memory);
    bool confirmed = false;
    ASSERT_FALSE(ChangeStoppedAt(memory, 0, confirmed));
    ASSERT_TRUE(confirmed);
    after = LiveNames(memory);
  }

  // Opens the database as the program does and checks it.
  void ExpectSoundAfterReopening(os::MemoryFileSystem& memory) {
    ProgramRun run(memory);
    const bool marked = ChangeMarkerFound(memory, "CAMP.DAT");
    if (marked) run.ui.console.Type("x");  // the notice of the cut-short change
    bool opened = false;
    try {
      opened = OpenDatabase(run.ui.interface, run.engine, run.database, "CAMP.DAT");
    } catch (const ui::HeadlessConsole::ScriptExhausted&) {
      FAIL() << "asked: " << run.ui.console.shown().RowText(11);
    }
    ASSERT_TRUE(opened);
    EXPECT_TRUE(run.ui.console.ScriptDone());
    CloseDatabase(run.engine, run.database);
    EXPECT_FALSE(ChangeMarkerFound(memory, "CAMP.DAT"));
    // The free chain and the record slots too.
    const CheckReport check = CheckDatabase(memory, "CAMP.DAT");
    EXPECT_TRUE(check.Sound()) << check.problems.front();
    EXPECT_EQ(IndexDisagreement(*memory.Contents("CAMP.DAT"),
                                {*memory.Contents("CAMP.NDX"), *memory.Contents("CAMP.RDX"),
                                 *memory.Contents("CAMP.CDX"), *memory.Contents("CAMP.SDX")}),
              "");
  }
};

// A stop at any step of making a new database leaves files that the next
// open makes into a sound database, without a question.
TEST(CrashWhileCreating, EveryStopLeavesADatabaseThatOpens) {
  for (int step = 1;; ++step) {
    SCOPED_TRACE("stop before step " + std::to_string(step));
    os::MemoryFileSystem memory;
    os::FaultyFileSystem crashing(memory);
    bool stopped = true;
    {
      ProgramRun run(crashing);
      crashing.StopBefore(step);
      try {
        ASSERT_TRUE(OpenDatabase(run.ui.interface, run.engine, run.database, "CAMP.DAT"));
        CloseDatabase(run.engine, run.database);
        stopped = false;
      } catch (const os::FaultyFileSystem::Stopped&) {
      }
    }
    memory.SimulatePowerLoss();
    ProgramRun again(memory);
    again.ui.console.Type("x");  // a notice, when one is shown
    ASSERT_TRUE(OpenDatabase(again.ui.interface, again.engine, again.database, "CAMP.DAT"));
    CloseDatabase(again.engine, again.database);
    const CheckReport check = CheckDatabase(memory, "CAMP.DAT");
    EXPECT_TRUE(check.Sound()) << check.problems.front();
    if (!stopped) {
      EXPECT_GT(step, 5);  // the creation's writes, syncs and renames were all reached
      break;
    }
    ASSERT_LT(step, 100);
  }
}

TEST_P(CrashPointsTest, EveryStopLeavesIndexesThatAgreeWithTheRecords) {
  std::set<std::string> before, after;
  ASSERT_NO_FATAL_FAILURE(NamesBeforeAndAfter(before, after));
  bool confirmed = false;
  int steps = 0;
  int stops_after_confirming = 0;
  for (int step = 1;; ++step) {
    for (Stop stop : {Stop::kKill, Stop::kPowerLoss, Stop::kPowerLossKeepingTheMarker}) {
      SCOPED_TRACE(StopName(stop) + " before step " + std::to_string(step));
      os::MemoryFileSystem memory;
      Seed(memory);
      if (!ChangeStoppedAt(memory, step, confirmed)) {
        steps = step - 1;
        continue;
      }
      if (stop != Stop::kKill) CutThePower(memory, stop);
      ExpectSoundAfterReopening(memory);
      const std::set<std::string> names = LiveNames(memory);
      if (confirmed) {
        ++stops_after_confirming;
        EXPECT_EQ(names, after);
      } else {
        EXPECT_TRUE(names == before || names == after);
      }
    }
    if (steps > 0) break;
  }
  EXPECT_GT(steps, 10);
  EXPECT_GE(stops_after_confirming, 3 * 5);  // at least the five files' closing writes
}

// The fatal path's handler closes the database whatever state the failed
// change left it in; reopening must still find the last flush or repair.
TEST_P(CrashPointsTest, EveryFailedWriteOrSyncThenTheHandlersClosesLeaveASoundDatabase) {
  std::set<std::string> before, after;
  ASSERT_NO_FATAL_FAILURE(NamesBeforeAndAfter(before, after));
  int steps = 0;
  for (int step = 1; steps == 0; ++step) {
    for (os::IoKind kind : {os::IoKind::kWrite, os::IoKind::kSync}) {
      SCOPED_TRACE((kind == os::IoKind::kWrite ? "write " : "sync ") + std::to_string(step));
      os::MemoryFileSystem memory;
      Seed(memory);
      os::FaultyFileSystem faulty(memory);
      ProgramRun run(faulty);
      ASSERT_TRUE(OpenDatabase(run.ui.interface, run.engine, run.database, "CAMP.DAT"));
      run.engine.FatalHandler = [&run] { CloseDatabase(run.engine, run.database); };
      faulty.FailNth(kind, step);
      bool ended = false;
      bool confirmed = false;
      try {
        GetParam().change(run);
        confirmed = true;
        CloseDatabase(run.engine, run.database);
      } catch (const UnexpectedEnd&) {
        ended = true;
      }
      const bool hit = faulty.FaultHit();
      faulty.ClearFaults();
      if (!hit) {
        EXPECT_FALSE(ended);
        if (kind == os::IoKind::kWrite) steps = step - 1;
        continue;
      }
      // A fault met only by settling the change marker goes unreported:
      // the marker stays and the next open rebuilds.
      ExpectSoundAfterReopening(memory);
      const std::set<std::string> names = LiveNames(memory);
      if (confirmed) {
        EXPECT_EQ(names, after);
      } else {
        // The record itself may have reached the disk before the failure.
        EXPECT_LE(std::max(names.size(), before.size()) - std::min(names.size(), before.size()),
                  1u);
      }
    }
  }
  EXPECT_GT(steps, 5);
}

INSTANTIATE_TEST_SUITE_P(Changes, CrashPointsTest, ::testing::ValuesIn(kOperations),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace characters::testing
