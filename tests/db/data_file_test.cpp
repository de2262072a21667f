/*
 * Tests the record file: record 0 holds the header, live records follow from 1, and freed ones are
 * linked into a chain whose head and count sit in the header. The fixture creates CHARS.DAT on
 * memory files behind a fault injector, so a test can inspect raw bytes, refuse a create, fail a
 * chosen write or sync, or drop what was not synced. Some failures only clear OK; others end the
 * program, and ExpectFatal checks those through the error log.
 */
#include "db/data_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "db/byte_order.h"
#include "db/error_codes.h"
#include "tests/db/engine_harness.h"

namespace db_test {
namespace {

constexpr std::uint16_t kRecSize = 40;

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::MakeFile(engine(), file_, "CHARS.DAT", kRecSize);
    ASSERT_TRUE(engine().OK);
  }

  db::Engine& engine() { return harness_.engine; }

  // AddRec writes the number it chose into `number`: the head of the free chain if there is one,
  // otherwise the old TotalRecs.
  std::int32_t Add(std::uint8_t fill) {
    std::int32_t number = 0;
    db::AddRec(engine(), file_, number, Record(kRecSize, fill));
    return number;
  }

  // A freed record keeps the number of the next free one in its first four bytes, with -1 at the
  // end of the chain.
  std::int32_t LinkOf(std::int32_t number) {
    std::vector<std::uint8_t> record(kRecSize);
    db::GetRec(engine(), file_, number, record);
    return db::LoadInt32(record, 0);
  }

  EngineHarness harness_;
  db::DataFile file_;
};

TEST_F(DataFileTest, NewFileHoldsOnlyTheHeader) {
  EXPECT_EQ(db::TotalRecs(file_), 1);
  EXPECT_EQ(db::LiveRecs(file_), 0);
  EXPECT_EQ(Add(1), 1);
  EXPECT_EQ(Add(2), 2);
  EXPECT_EQ(db::TotalRecs(file_), 3);
  EXPECT_EQ(db::LiveRecs(file_), 2);
}

// The header fields take 14 bytes: free head at 0, free count at 4, a 32-bit zero at 8 and the
// record size at 12. The rest of record 0 is zero filled, so that record n starts at n times the
// record size.
TEST_F(DataFileTest, HeaderLayoutFillsTheWholeRecord) {
  db::DataFile big;
  db::MakeFile(engine(), big, "BIG.DAT", 3350);
  const auto bytes = harness_.FileBytes("BIG.DAT");
  ASSERT_EQ(bytes.size(), 3350u);
  EXPECT_EQ(db::LoadInt32(bytes, 0), -1);
  EXPECT_EQ(db::LoadInt32(bytes, 4), 0);
  EXPECT_EQ(db::LoadInt32(bytes, 8), 0);
  EXPECT_EQ(db::LoadUint16(bytes, 12), 3350);
  for (std::size_t i = 14; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
}

// Deleting 5 and then 9 gives the chain 9 -> 5 -> -1. The adds take 9, then 5, and with the chain
// empty the third appends at 11, since the header and records 1 to 10 make TotalRecs 11. LiveRecs
// in between is 11 - 1 - 2 = 8.
TEST_F(DataFileTest, FreeChainIsLastInFirstOut) {
  for (int i = 1; i <= 10; ++i) Add(static_cast<std::uint8_t>(i));
  db::DeleteRec(engine(), file_, 5);
  db::DeleteRec(engine(), file_, 9);
  EXPECT_EQ(file_.FreeHead, 9);
  EXPECT_EQ(file_.FreeCount, 2);
  EXPECT_EQ(LinkOf(9), 5);
  EXPECT_EQ(LinkOf(5), -1);
  EXPECT_EQ(db::LiveRecs(file_), 8);
  EXPECT_EQ(Add(20), 9);
  EXPECT_EQ(Add(21), 5);
  EXPECT_EQ(Add(22), 11);
  EXPECT_EQ(file_.FreeHead, -1);
}

TEST_F(DataFileTest, ChainSurvivesCloseAndReopen) {
  for (int i = 1; i <= 4; ++i) Add(static_cast<std::uint8_t>(i));
  db::DeleteRec(engine(), file_, 2);
  db::CloseFile(engine(), file_);
  EXPECT_FALSE(file_.IsOpen());
  db::OpenFile(engine(), file_, "CHARS.DAT", kRecSize);
  ASSERT_TRUE(engine().OK);
  EXPECT_EQ(file_.FreeHead, 2);
  EXPECT_EQ(file_.FreeCount, 1);
  EXPECT_EQ(db::TotalRecs(file_), 5);
  EXPECT_EQ(Add(9), 2);
  std::vector<std::uint8_t> record(kRecSize);
  db::GetRec(engine(), file_, 2, record);
  EXPECT_EQ(record, Record(kRecSize, 9));
}

// A program killed after reusing a freed record, before any flush, must leave
// a file that still opens: the chain on disk never names a record in use.
TEST_F(DataFileTest, ReusedRecordIsOffTheChainOnDiskBeforeAnyFlush) {
  for (int i = 1; i <= 3; ++i) Add(static_cast<std::uint8_t>(i));
  db::DeleteRec(engine(), file_, 2);
  db::FlushFile(engine(), file_);
  EXPECT_EQ(Add(7), 2);

  db::DataFile after_kill;  // what a new run finds on disk
  db::OpenFile(engine(), after_kill, "CHARS.DAT", kRecSize);
  ASSERT_TRUE(engine().OK);
  // The flush left head 2 and count 1 on disk, so these values show that AddRec wrote the changed
  // header itself. With the old header, a new run would hand out record 2 again and overwrite it.
  EXPECT_EQ(after_kill.FreeHead, -1);
  EXPECT_EQ(after_kill.FreeCount, 0);
  EXPECT_EQ(db::LiveRecs(after_kill), 3);
}

// A missing file clears OK and sets code 2 without the fatal window, as the absence of beeps
// shows. The MakeFile that follows sets both back.
TEST_F(DataFileTest, OpenOfMissingFileOnlyClearsOk) {
  db::DataFile other;
  db::OpenFile(engine(), other, "NONE.DAT", kRecSize);
  EXPECT_FALSE(engine().OK);
  EXPECT_EQ(engine().DbErrorCode, 2);
  EXPECT_FALSE(other.IsOpen());
  EXPECT_TRUE(harness_.display.beeps.empty());
  db::MakeFile(engine(), other, "NONE.DAT", kRecSize);
  EXPECT_TRUE(engine().OK);
  EXPECT_EQ(engine().DbErrorCode, 0);
}

TEST_F(DataFileTest, MakeFileThatCannotBeCreatedOnlyClearsOk) {
  harness_.faulty.RefuseCreate("LOCKED.DAT");
  db::DataFile other;
  db::MakeFile(engine(), other, "LOCKED.DAT", kRecSize);
  EXPECT_FALSE(engine().OK);
  EXPECT_EQ(engine().DbErrorCode, 0);
  EXPECT_FALSE(other.IsOpen());
}

TEST_F(DataFileTest, OpenResolvesNamesCaseInsensitively) {
  db::CloseFile(engine(), file_);
  db::OpenFile(engine(), file_, "chars.dat", kRecSize);
  EXPECT_TRUE(engine().OK);
}

TEST_F(DataFileTest, FlushMakesChangesSurviveAPowerLoss) {
  Add(1);
  Add(2);
  db::DeleteRec(engine(), file_, 1);
  db::FlushFile(engine(), file_);
  Add(3);  // reuses 1, not flushed
  Add(4);  // appends 3, not flushed
  // Only the state at the flush may come back: the header, 1 and 2, with 1 free. Had the later
  // append survived, TotalRecs would be 4.
  harness_.memory.SimulatePowerLoss();
  db::DataFile reopened;
  db::OpenFile(engine(), reopened, "CHARS.DAT", kRecSize);
  ASSERT_TRUE(engine().OK);
  EXPECT_EQ(db::TotalRecs(reopened), 3);
  EXPECT_EQ(reopened.FreeHead, 1);
  std::vector<std::uint8_t> record(kRecSize);
  db::GetRec(engine(), reopened, 2, record);
  EXPECT_EQ(record, Record(kRecSize, 2));
}

TEST_F(DataFileTest, FlushSyncsTheFile) {
  // SetUp's own writes went through the same injector; clearing it makes the counts cover this
  // flush alone.
  harness_.faulty.ClearFaults();
  db::FlushFile(engine(), file_);
  EXPECT_EQ(harness_.faulty.Count(os::IoKind::kWrite), 1);
  EXPECT_EQ(harness_.faulty.Count(os::IoKind::kSync), 1);
}

// The links become -1, 1 and 2. Zero is how a live record made by Record starts, so it must not
// also appear as a link.
TEST_F(DataFileTest, DeletedRecordNeverStartsWithZero) {
  for (int i = 0; i < 3; ++i) Add(7);
  for (std::int32_t number : {1, 2, 3}) {
    db::DeleteRec(engine(), file_, number);
    EXPECT_NE(LinkOf(number), 0);
  }
}

struct FatalCase {
  const char* name;
  std::int16_t code;
  std::int32_t record;
};

class DataFileFatalTest : public DataFileTest {
 protected:
  // Each fatal error must start a new log, since tests call this in a loop and the lines are read
  // at fixed positions from the top. The ASSERT on the size guards those indexes; a ninth line
  // naming an outer caller is allowed.
  void ExpectFatal(const std::function<void()>& action, std::int16_t code, std::int32_t record,
                   const std::string& routine) {
    ASSERT_TRUE(harness_.EndsProgram(action));
    EXPECT_EQ(harness_.last_status, 0);
    EXPECT_EQ(engine().DbErrorCode, code);
    const auto lines = harness_.LogLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[4], "File: CHARS.DAT");
    EXPECT_EQ(lines[5], "Record: " + std::to_string(record));
    EXPECT_EQ(lines[7], "Error occured in procedure/function " + routine);
  }
};

// With one record added TotalRecs is 2, so record 2 is the first past the end: GetRec fails there
// with 100, where PutRec would append.
TEST_F(DataFileFatalTest, ReadPastTheEndIsError100) {
  Add(1);
  std::vector<std::uint8_t> record(kRecSize);
  ExpectFatal([&] { db::GetRec(engine(), file_, 2, record); }, 100, 2, "GetRec");
}

TEST_F(DataFileFatalTest, DeleteRefusesRecordsThatAreNotLive) {
  for (int i = 0; i < 3; ++i) Add(1);
  db::DeleteRec(engine(), file_, 2);
  db::DeleteRec(engine(), file_, 3);  // 2 is free but no longer the head
  // In turn: the header, the first number past the end, the chain head, a free record deeper in
  // the chain, and a negative number. A refused delete must leave the chain 3 -> 2 as it was.
  for (std::int32_t number : {0, 4, 3, 2, -1}) {
    SCOPED_TRACE(number);
    const std::int32_t head = file_.FreeHead;
    ExpectFatal([&] { db::DeleteRec(engine(), file_, number); }, db::kInvalidRecordNumber, number,
                "DeleteRec");
    EXPECT_EQ(file_.FreeHead, head);
    EXPECT_EQ(file_.FreeCount, 2);
  }
}

TEST_F(DataFileTest, PutRecAtTheEndAppendsAndCountsTheRecord) {
  Add(1);
  db::PutRec(engine(), file_, db::TotalRecs(file_), Record(kRecSize, 2));
  EXPECT_EQ(db::TotalRecs(file_), 3);
  EXPECT_EQ(db::LiveRecs(file_), 2);
  EXPECT_EQ(Add(3), 3) << "the appended record is not handed out again";
  std::vector<std::uint8_t> record(kRecSize);
  db::GetRec(engine(), file_, 2, record);
  EXPECT_EQ(record, Record(kRecSize, 2));
}

TEST_F(DataFileFatalTest, RecordNumbersAndBuffersAreChecked) {
  Add(1);  // TotalRecs = 2
  std::vector<std::uint8_t> record(kRecSize);
  std::vector<std::uint8_t> short_record(kRecSize - 1);
  std::int32_t number = 0;
  // PutRec at 2 would append, but 3 would leave a gap and is refused. The short AddRec names
  // record 2, the number it would have handed out, not the 0 still in `number`.
  const struct {
    std::function<void()> action;
    std::int16_t code;
    std::int32_t record;
    const char* routine;
  } cases[] = {
      {[&] { db::GetRec(engine(), file_, -1, record); }, db::kInvalidRecordNumber, -1, "GetRec"},
      {[&] { db::PutRec(engine(), file_, -1, record); }, db::kInvalidRecordNumber, -1, "PutRec"},
      {[&] { db::PutRec(engine(), file_, 3, record); }, db::kInvalidRecordNumber, 3, "PutRec"},
      {[&] { db::GetRec(engine(), file_, 1, short_record); }, db::kRangeCheckError, 1, "GetRec"},
      {[&] { db::PutRec(engine(), file_, 1, short_record); }, db::kRangeCheckError, 1, "PutRec"},
      {[&] { db::AddRec(engine(), file_, number, short_record); }, db::kRangeCheckError, 2,
       "AddRec"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    ExpectFatal(c.action, c.code, c.record, c.routine);
    EXPECT_EQ(db::TotalRecs(file_), 2);
  }
}

TEST_F(DataFileFatalTest, ClosedFileIsError103ButClosesQuietly) {
  Add(1);
  db::CloseFile(engine(), file_);
  db::CloseFile(engine(), file_);  // a second close does nothing
  EXPECT_EQ(engine().DbErrorCode, 0);
  std::vector<std::uint8_t> record = Record(kRecSize, 1);
  std::int32_t number = 0;
  // The operations that are given a record number report it; AddRec and FlushFile have none and
  // report 0.
  const struct {
    std::function<void()> action;
    std::int32_t record;
    const char* routine;
  } cases[] = {
      {[&] { db::GetRec(engine(), file_, 1, record); }, 1, "GetRec"},
      {[&] { db::PutRec(engine(), file_, 1, record); }, 1, "PutRec"},
      {[&] { db::AddRec(engine(), file_, number, record); }, 0, "AddRec"},
      {[&] { db::DeleteRec(engine(), file_, 1); }, 1, "DeleteRec"},
      {[&] { db::FlushFile(engine(), file_); }, 0, "FlushFile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routine);
    ExpectFatal(c.action, db::kFileNotOpen, c.record, c.routine);
  }
}

TEST_F(DataFileFatalTest, WriteFailureIsFatalNamingTheRecord) {
  Add(1);
  // Only one write fails, so the log that ExpectFatal reads can still be written afterwards. The
  // failing one is PutRec's for record 2, called from AddRec.
  harness_.faulty.FailNth(os::IoKind::kWrite, 1);
  ExpectFatal([&] { Add(2); }, 101, 2, "PutRec");
}

TEST_F(DataFileFatalTest, WrongRecordSizeIsError1003) {
  Add(1);
  db::CloseFile(engine(), file_);
  ExpectFatal([&] { db::OpenFile(engine(), file_, "CHARS.DAT", kRecSize + 1); }, 1003, 0,
              "OpenFile");
}

// OpenFile reads the header as record 0 through GetRec, which meets the end of the empty file;
// hence 100 and that routine name.
TEST_F(DataFileFatalTest, EmptyFileCannotBeOpened) {
  harness_.memory.SetContents("CHARS.DAT", {});
  ExpectFatal([&] { db::OpenFile(engine(), file_, "CHARS.DAT", kRecSize); }, 100, 0, "GetRec");
}

// 13 is one byte less than the header's 14, which must fit in record 0.
TEST_F(DataFileFatalTest, RecordSizeOutOfRange) {
  ExpectFatal([&] { db::MakeFile(engine(), file_, "CHARS.DAT", 3695); }, 1000, 0, "MakeFile");
  ExpectFatal([&] { db::MakeFile(engine(), file_, "CHARS.DAT", 13); }, 1001, 0, "MakeFile");
}

TEST_F(DataFileFatalTest, FlushFailureIsFatal) {
  harness_.faulty.FailNth(os::IoKind::kSync, 1);
  ExpectFatal([&] { db::FlushFile(engine(), file_); }, 101, 0, "FlushFile");
}

// A header or free chain that cannot be right is found when the file is
// opened: 1006 naming the record whose link is wrong.
struct DamageCase {
  const char* name;
  std::int32_t free_head;
  std::int32_t free_count;
  std::int32_t link_of_2;
  std::int32_t link_of_3;
  // The record the report must name, 0 standing for the header itself.
  std::int32_t record;
};

std::string CaseName(const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; }

class DataFileDamageTest : public DataFileFatalTest,
                           public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DataFileDamageTest, DamageIsReportedAs1006) {
  const DamageCase& c = GetParam();
  // Four adds give records 0 to 4, so 5 is the first number out of range. Records 2 and 3 start at
  // bytes 80 and 120.
  for (int i = 0; i < 4; ++i) Add(1);
  db::CloseFile(engine(), file_);
  auto bytes = harness_.FileBytes("CHARS.DAT");
  db::StoreInt32(bytes, 0, c.free_head);
  db::StoreInt32(bytes, 4, c.free_count);
  db::StoreInt32(bytes, 2 * kRecSize, c.link_of_2);
  db::StoreInt32(bytes, 3 * kRecSize, c.link_of_3);
  harness_.memory.SetContents("CHARS.DAT", bytes);
  ExpectFatal([&] { db::OpenFile(engine(), file_, "CHARS.DAT", kRecSize); }, db::kDamagedFile,
              c.record, "OpenFile");
  EXPECT_EQ(harness_.display.Row(20).substr(7, 61),
            "1006: Damaged index or data file - run: sagekeep rebuild NAME");
}

// CountTooLarge ends after one record although 3 are counted; ChainTooLong goes on to 3 although
// only one is. In LoopingChain the walk is 2 -> 3 -> 2, and record 3 is named because its link
// returns to a record already visited.
INSTANTIATE_TEST_SUITE_P(Cases, DataFileDamageTest,
                         ::testing::Values(DamageCase{"HeadPastEnd", 5, 1, 0, 0, 0},
                                           DamageCase{"HeadZero", 0, 1, 0, 0, 0},
                                           DamageCase{"CountWithoutHead", -1, 2, 0, 0, 0},
                                           DamageCase{"CountTooLarge", 2, 3, -1, 0, 2},
                                           DamageCase{"ChainTooLong", 2, 1, 3, -1, 2},
                                           DamageCase{"LinkPastEnd", 2, 2, 77, 0, 2},
                                           DamageCase{"LinkToItself", 2, 2, 2, 0, 2},
                                           DamageCase{"LoopingChain", 2, 3, 3, 2, 3}),
                         CaseName);

}  // namespace
}  // namespace db_test

namespace db_test {
namespace {

// Messages name a file by at most 66 characters, but the directory entry made
// durable after creating it must be the file's own, however long its path.
class DirectoryRecorder : public os::MemoryFileSystem {
 public:
  std::int16_t SyncDirectoryOf(const std::string& name) override {
    synced.push_back(name);
    return os::MemoryFileSystem::SyncDirectoryOf(name);
  }
  std::vector<std::string> synced;
};

TEST(DataFileCreation, SyncsTheDirectoryOfTheWholePath) {
  DirectoryRecorder files;
  db::Engine engine{files};
  db::DataFile file;
  // 11 + 70 + 10 = 91 characters, longer than Name can hold, so syncing by file.Name would pass a
  // different path.
  const std::string path = "/campaigns/" + std::string(70, 'x') + "/CHARS.DAT";
  db::MakeFile(engine, file, path, kRecSize);
  ASSERT_TRUE(engine.OK);
  EXPECT_EQ(file.Name.size(), db::kMaxFileNameLength);
  EXPECT_EQ(files.synced, std::vector<std::string>{path});
}

}  // namespace
}  // namespace db_test
