// Every I/O step of a database change is made to fail in turn (N = 1, 2, ...
// until the change goes through). Each failure must end in the fatal path
// with a log naming a file; the files must reopen sound, and after a power
// loss each file holds either the state before the change or after it.
#include <gtest/gtest.h>

#include <functional>

#include "db/data_file.h"
#include "db/error_codes.h"
#include "db/index_checker.h"
#include "db/index_file.h"
#include "tests/db/engine_harness.h"
#include "tests/db/index_fixture.h"

namespace db_test {
using Entry = db::IndexEntry;
using db::CheckIndexFile;
using db::IndexCheck;
namespace {

constexpr int kKeyLen = 6;
constexpr std::uint16_t kRecSize = 64;

// A data file and an index as the application keeps them.
struct Database {
  explicit Database(db::Engine& engine_) : engine(engine_) {}
  void Make() {
    db::MakeFile(engine, data, "PARTY.DAT", kRecSize);
    db::MakeIndex(engine, index, "PARTY.NDX", kKeyLen, false);
  }
  void Open() {
    db::OpenFile(engine, data, "PARTY.DAT", kRecSize);
    db::OpenIndex(engine, index, "PARTY.NDX", kKeyLen, false);
  }
  void Flush() {
    db::FlushFile(engine, data);
    db::FlushIndex(engine, index);
  }
  void Close() {
    db::CloseFile(engine, data);
    db::CloseIndex(engine, index);
  }
  void Add(int n) {
    std::int32_t number = 0;
    db::AddRec(engine, data, number, Record(kRecSize, static_cast<std::uint8_t>(n)));
    std::string key = NumberedKey(n);
    db::AddKey(engine, index, number, key);
  }
  void Remove(int n) {
    std::string key = NumberedKey(n);
    std::int32_t number = 0;
    db::FindKey(engine, index, number, key);
    ASSERT_TRUE(engine.OK);
    db::DeleteRec(engine, data, number);
    db::DeleteKey(engine, index, number, key);
  }

  db::Engine& engine;
  db::DataFile data;
  db::IndexFile index;
};

struct Snapshot {
  std::vector<std::uint8_t> data;
  std::vector<Entry> entries;
};

struct FaultCase {
  const char* name;
  std::function<void(Database&)> prepare;  // flushed before the change
  std::function<void(Database&)> change;   // followed by a flush
};

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) { return info.param.name; }

class FaultLoopTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // Runs prepare, flush, then the change with I/O step `n` failing.
  // Returns false when the change went through without meeting the fault.
  bool RunWithFault(EngineHarness& h, int n, bool handler, Snapshot& before, Snapshot& after) {
    Database base(h.engine);
    base.Make();
    GetParam().prepare(base);
    base.Flush();
    before = Capture(h);
    if (handler) h.engine.FatalHandler = [&] { base.Close(); };
    h.faulty.FailNth(os::IoKind::kAny, n);
    const bool ended = h.EndsProgram([&] {
      GetParam().change(base);
      base.Flush();
    });
    h.faulty.ClearFaults();
    if (!ended) {
      after = Capture(h);
      return false;
    }
    EXPECT_EQ(h.last_status, 0);
    const auto lines = h.LogLines();
    EXPECT_GE(lines.size(), 8u);
    if (lines.size() >= 8) {
      EXPECT_TRUE(lines[2] == "Error 100: Disk read error" ||
                  lines[2] == "Error 101: Disk write error")
          << lines[2];
      EXPECT_TRUE(lines[4] == "File: PARTY.DAT" || lines[4] == "File: PARTY.NDX") << lines[4];
      EXPECT_EQ(lines[7].rfind("Error occured in procedure/function ", 0), 0u);
    }
    return true;
  }

  Snapshot Capture(EngineHarness& h) {
    return {h.FileBytes("PARTY.DAT"),
            CheckIndexFile(h.FileBytes("PARTY.NDX"), kKeyLen, false).entries};
  }

  // Opens the files with a fresh engine and checks them.
  Snapshot Reopen(os::MemoryFileSystem& memory) {
    db::Engine engine(memory);
    engine.ExitProgram = db::testing::ThrowProgramEnded;
    db::StartEngine(engine);
    Database reopened(engine);
    try {
      reopened.Open();
    } catch (const ProgramEnded&) {
      ADD_FAILURE() << "the files do not reopen";
      return {};
    }
    EXPECT_TRUE(engine.OK);
    const IndexCheck check = CheckIndexFile(
        memory.Contents("PARTY.NDX").value_or(std::vector<std::uint8_t>{}), kKeyLen, false);
    EXPECT_EQ(check.error, "");
    return {memory.Contents("PARTY.DAT").value_or(std::vector<std::uint8_t>{}), check.entries};
  }
};

TEST_P(FaultLoopTest, EveryFailureEndsCleanlyAndPowerLossKeepsFlushedState) {
  int runs = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 500) << "the change never succeeds";
    EngineHarness h;
    Snapshot before;
    Snapshot after;
    if (!RunWithFault(h, n, false, before, after)) break;
    ++runs;
    h.memory.SimulatePowerLoss();
    // The change was not completed: the flushed state before it is there.
    const Snapshot durable = Reopen(h.memory);
    EXPECT_EQ(durable.entries, before.entries) << "fault " << n;
  }
  EXPECT_GT(runs, 3);
}

TEST_P(FaultLoopTest, HandlerClosingTheFilesLeavesThemOpenable) {
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 500);
    EngineHarness h;
    Snapshot before;
    Snapshot after;
    if (!RunWithFault(h, n, true, before, after)) break;
    db::Engine engine(h.memory);
    engine.ExitProgram = db::testing::ThrowProgramEnded;
    db::StartEngine(engine);
    Database reopened(engine);
    // Whatever half of the change reached the files, reading them either
    // works or reports damage: it never crashes or loops.
    try {
      reopened.Open();
      std::string key;
      std::int32_t rec = 0;
      db::ResetKeyPosition(reopened.index);
      int steps = 0;
      for (db::NextKey(engine, reopened.index, rec, key); engine.OK;
           db::NextKey(engine, reopened.index, rec, key)) {
        ASSERT_LT(++steps, 1000);
      }
    } catch (const ProgramEnded&) {
      EXPECT_EQ(engine.DbErrorCode, db::kDamagedFile);
    }
  }
}

void AddMany(Database& d, int from, int to) {
  for (int i = from; i < to; ++i) d.Add(i);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaultLoopTest,
    ::testing::Values(FaultCase{"AddIntoLeaf", [](Database& d) { AddMany(d, 0, 40); },
                                [](Database& d) { d.Add(100); }},
                      FaultCase{"AddSplittingTheRoot", [](Database& d) { AddMany(d, 0, 26); },
                                [](Database& d) { d.Add(100); }},
                      FaultCase{"AddSplittingTwoLevels", [](Database& d) { AddMany(d, 0, 350); },
                                [](Database& d) { AddMany(d, 1000, 1030); }},
                      FaultCase{"DeleteFromLeaf", [](Database& d) { AddMany(d, 0, 40); },
                                [](Database& d) { d.Remove(39); }},
                      FaultCase{"DeleteMergingTheRoot", [](Database& d) { AddMany(d, 0, 27); },
                                [](Database& d) { d.Remove(3); }},
                      FaultCase{"DeleteMany", [](Database& d) { AddMany(d, 0, 200); },
                                [](Database& d) {
                                  for (int i = 0; i < 60; ++i) d.Remove(i * 3);
                                }}),
    CaseName);

}  // namespace
}  // namespace db_test
