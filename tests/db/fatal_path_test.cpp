/*
 * Checks what a fatal database error does before the program ends with status 0: it writes
 * MORVANE.ERR, draws a window whose footer depends on whether that worked, waits for a key, calls
 * FatalHandler and restores the terminal. Some tests call FatalError directly with a code set
 * beforehand, others provoke it through a failing operation. The harness turns the exit into an
 * exception; the last test does without it and lets a real process end.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "db/data_file.h"
#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/index_file.h"
#include "tests/db/engine_harness.h"
#include "tests/db/index_fixture.h"

namespace db_test {
namespace {

// The views may point into temporary strings, which live only until the caller's full expression
// ends, so the result is built as an owned string.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

TEST(FatalPathTest, FailedWriteInsideAddRecGivesTheExampleLog) {
  EngineHarness h;
  db::DataFile file;
  db::MakeFile(h.engine, file, "PARTY.DAT", 100);
  std::int32_t number = 0;
  for (int i = 0; i < 11; ++i) db::AddRec(h.engine, file, number, Record(100, 1));
  // Armed after the 11 adds, so the failing write is the one for record 12. It fails once only,
  // which lets the log itself be written.
  h.faulty.FailNth(os::IoKind::kWrite, 1);
  ASSERT_TRUE(h.EndsProgram([&] { db::AddRec(h.engine, file, number, Record(100, 2)); }));
  EXPECT_EQ(h.last_status, 0);
  EXPECT_EQ(h.LogLines(), (std::vector<std::string>{
                              "Morvane Database Fatal Error generated at  14:5:9 3/3/1990",
                              "",
                              "Error 101: Disk write error",
                              "",
                              "File: PARTY.DAT",
                              "Record: 12",
                              "",
                              "Error occured in procedure/function PutRec",
                          }));
}

TEST(FatalPathTest, WindowIsDrawnThenTheTerminalIsRestored) {
  EngineHarness h;
  int handler_calls = 0;
  h.engine.FatalHandler = [&] {
    ++handler_calls;
    EXPECT_TRUE(h.engine.InFatal);
    EXPECT_EQ(h.display.keys_waited, 1);
  };
  h.engine.DbErrorCode = 101;
  ASSERT_TRUE(h.EndsProgram([&] { db::FatalError(h.engine, 3, "A.DAT"); }));
  const RecordingDisplay& d = h.display;
  EXPECT_EQ(d.beeps, (std::vector<std::pair<int, int>>{{500, 100}}));
  // substr(4, 71) is columns 5 to 75: two corners, 21 and 24 bars and a 24-character title make
  // 71.
  EXPECT_EQ(d.Row(18).substr(4, 71),
            Joined({"\xC9", std::string(21, '\xCD'), " Morvane Database Error ",
                    std::string(24, '\xCD'), "\xBB"}));
  for (int row : {19, 21}) {
    EXPECT_EQ(d.Row(row).substr(4, 71), Joined({"\xBA", std::string(69, ' '), "\xBA"})) << row;
  }
  EXPECT_EQ(d.Row(20).substr(4, 71),
            Joined({"\xBA  101: Disk write error", std::string(46, ' '), "\xBA"}));
  EXPECT_EQ(d.Row(22).substr(20, 36), "See MORVANE.ERR for more information");
  EXPECT_EQ(d.Row(23).substr(4, 71), Joined({"\xC8", std::string(69, '\xCD'), "\xBC"}));
  EXPECT_EQ(d.Row(17), std::string(80, ' '));
  EXPECT_EQ(d.colours[19][10], 15 * 16);
  // Nothing is drawn beside the window's columns 5-75.
  EXPECT_EQ(d.colours[17][3], 0);
  EXPECT_EQ(d.colours[22][75], 0);
  EXPECT_EQ(d.Row(24), std::string(80, ' '));
  // Row 24 was blank from the start, so only the colour, 7 on 0, shows that it was drawn over.
  EXPECT_EQ(d.colours[23][0], 7 * 16);
  EXPECT_EQ(d.cursor_column, 1);
  EXPECT_EQ(d.cursor_row, 24);
  EXPECT_EQ(handler_calls, 1);
  EXPECT_EQ(d.restored, 1);
}

TEST(FatalPathTest, UnknownCodeHasNoColonAndNoFileLines) {
  EngineHarness h;
  h.engine.DbErrorCode = 77;
  ASSERT_TRUE(h.EndsProgram([&] { db::FatalError(h.engine, 0, ""); }));
  const auto lines = h.LogLines();
  // Without a file name the File and Record lines are left out, which makes 6 lines where the log
  // of a file error has at least 8.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Error 77");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "Error occured in procedure/function ");
  EXPECT_EQ(h.display.Row(20).substr(7, 3), "77 ");
}

TEST(FatalPathTest, LogThatCannotBeCreatedChangesTheFooter) {
  EngineHarness h;
  h.faulty.RefuseCreate("MORVANE.ERR");
  h.engine.DbErrorCode = 100;
  ASSERT_TRUE(h.EndsProgram([&] { db::FatalError(h.engine, 0, "X"); }));
  EXPECT_FALSE(h.memory.Exists("MORVANE.ERR"));
  EXPECT_EQ(h.display.Row(22).substr(19, 39), "Could not create error file MORVANE.ERR");
}

TEST(FatalPathTest, LogThatCannotBeWrittenIsNotLeftBehindEmpty) {
  EngineHarness h;
  // The first write is the log's own. The file has been created by then, so it must be removed
  // again, and the footer reads as if it could not be created.
  h.faulty.FailNth(os::IoKind::kWrite, 1);
  h.engine.DbErrorCode = 100;
  ASSERT_TRUE(h.EndsProgram([&] { db::FatalError(h.engine, 0, "X"); }));
  EXPECT_TRUE(h.faulty.FaultHit());
  EXPECT_FALSE(h.memory.Exists("MORVANE.ERR"));
  EXPECT_EQ(h.display.Row(22).substr(19, 39), "Could not create error file MORVANE.ERR");
}

TEST(FatalPathTest, ThreeActiveRoutinesNameTheOutermost) {
  IndexFixture f(10, false);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(f.Add(NumberedKey(i), i + 1));
  // Flushed before the fault is armed, so the write that fails belongs to CloseIndex. The log
  // names the innermost routine, PutRec, and the outermost, and skips what lies between.
  db::FlushIndex(f.engine(), f.index);
  f.harness.faulty.FailNth(os::IoKind::kWrite, 1);
  ASSERT_TRUE(f.harness.EndsProgram([&] { db::CloseIndex(f.engine(), f.index); }));
  const auto lines = f.harness.LogLines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[5], "Record: 0");
  EXPECT_EQ(lines[7], "Error occured in procedure/function PutRec");
  EXPECT_EQ(lines[8], "As a result from a call to CloseIndex");
}

TEST(FatalPathTest, DirectGetRecNamesOnlyGetRec) {
  EngineHarness h;
  db::DataFile file;
  db::MakeFile(h.engine, file, "A.DAT", 20);
  std::vector<std::uint8_t> record(20);
  ASSERT_TRUE(h.EndsProgram([&] { db::GetRec(h.engine, file, 1, record); }));
  const auto lines = h.LogLines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[7], "Error occured in procedure/function GetRec");
}

TEST(FatalPathTest, FailureInsideTheHandlerEndsAtOnce) {
  EngineHarness h;
  db::DataFile file;
  db::MakeFile(h.engine, file, "A.DAT", 20);
  h.engine.FatalHandler = [&] {
    // This write fails while the first error is still being handled. A second full report would
    // beep, wait and overwrite the log, so the checks below expect one beep, one key and the log
    // of error 5.
    h.faulty.FailNth(os::IoKind::kWrite, 1);
    db::CloseFile(h.engine, file);
    ADD_FAILURE() << "the failing close must not return";
  };
  h.engine.DbErrorCode = 5;
  ASSERT_TRUE(h.EndsProgram([&] { db::FatalError(h.engine, 0, "A.DAT"); }));
  EXPECT_EQ(h.last_status, 0);
  EXPECT_EQ(h.display.beeps.size(), 1u);
  EXPECT_EQ(h.display.keys_waited, 1);
  EXPECT_EQ(h.LogLines()[2], "Error 5: File access denied");
  EXPECT_EQ(h.display.restored, 1);
}

TEST(FatalPathTest, StartUpWithoutMemoryReports1005WithoutFile) {
  EngineHarness h;
  // One byte short. The harness has already started the engine with 1 GiB, so the limit is changed
  // and StartEngine called again.
  h.engine.AvailableMemory = [] { return db::kEngineMemoryNeed - 1; };
  ASSERT_TRUE(h.EndsProgram([&] { db::StartEngine(h.engine); }));
  const auto lines = h.LogLines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Error 1005: Not enough memory for page stack");
  EXPECT_EQ(h.display.Row(20).substr(7, 44), "1005: Not enough memory for page stack      ");
}

TEST(FatalPathTest, RoutineNamesAreCutAndEmptyAfterEachOperation) {
  EngineHarness h;
  db::EnterRoutine(h.engine, std::string(50, 'R'));
  EXPECT_EQ(h.engine.Routines.names.back().size(), 40u);
  // Removes the test's own entry, or the emptiness check at the end would fail.
  db::LeaveRoutine(h.engine);
  db::DataFile file;
  db::MakeFile(h.engine, file, "A.DAT", 20);
  std::int32_t number = 0;
  db::AddRec(h.engine, file, number, Record(20, 0));
  EXPECT_TRUE(h.engine.Routines.names.empty());
}

TEST(FatalPathDeathTest, RealExitStatusIsZero) {
  // EXPECT_EXIT runs the block in a child process, so the real exit does not end the test run.
  EXPECT_EXIT(
      {
        os::MemoryFileSystem memory;
        db::Engine engine(memory);
        db::StartEngine(engine);
        engine.DbErrorCode = 101;
        db::FatalError(engine, 1, "A.DAT");
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace db_test
