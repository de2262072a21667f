/*
 * Holds the chunked record scan to the results of plain reads, one record at a time. OneByOne
 * gives the expected visits and Chunked the actual ones, both as record number and first byte,
 * over a BytesFile that counts its reads and can be made to stop short. The last test goes through
 * the engine instead and compares ScanRecords with GetRec on a file that has free records and a
 * partial tail.
 */
#include "db/record_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "db/data_file.h"
#include "os/io_codes.h"
#include "tests/db/engine_harness.h"

namespace db_test {
namespace {

// A file of bytes whose reads stop short at `broken_at` (as a disk that
// cannot read past a bad block).
class BytesFile : public os::File {
 public:
  explicit BytesFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // When set, no read returns bytes at or beyond this offset; Size still reports the full length.
  std::optional<std::int64_t> broken_at;
  int reads = 0;

  os::IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    ++reads;
    std::int64_t end = std::min<std::int64_t>(static_cast<std::int64_t>(bytes_.size()),
                                              offset + static_cast<std::int64_t>(buffer.size()));
    if (broken_at) end = std::min(end, *broken_at);
    // Nothing readable gives code 0 with a count of 0, as at the end of the file. A caller learns
    // of a broken place only from the short count.
    if (end <= offset) return {0, 0};
    std::copy(bytes_.begin() + offset, bytes_.begin() + end, buffer.begin());
    return {0, static_cast<std::size_t>(end - offset)};
  }
  os::IoResult Write(std::int64_t, std::span<const std::uint8_t>) override { return {5, 0}; }
  std::int64_t Size() override { return static_cast<std::int64_t>(bytes_.size()); }
  std::int16_t Truncate(std::int64_t) override { return os::kAccessDenied; }
  std::int16_t Sync() override { return 0; }
  std::int16_t Close() override { return 0; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// 313 records of this size take 1,048,550 bytes, just under one mebibyte, which sets the largest
// read that ReadsGrowToOneMebibyte counts.
constexpr std::uint16_t kRecSize = 3350;

// `records` records, record n filled with the byte n % 251, and `tail`
// bytes of a partial record after them.
std::vector<std::uint8_t> NumberedRecords(std::int32_t records, std::size_t tail) {
  std::vector<std::uint8_t> bytes;
  // Neighbouring records differ in their fill, so a visit with the bytes of the wrong record is
  // noticed; the pattern repeats only after 251 records.
  for (std::int32_t n = 0; n < records; ++n) bytes.insert(bytes.end(), kRecSize, n % 251);
  bytes.insert(bytes.end(), tail, 0xEE);
  return bytes;
}

struct Visit {
  std::int32_t rec_no;
  std::uint8_t first_byte;
  bool operator==(const Visit&) const = default;
};

// What reading the records one at a time visits, in `order`, up to the
// first one that cannot be read whole.
std::vector<Visit> OneByOne(BytesFile& file, std::int32_t first, std::int32_t last,
                            db::ScanOrder order) {
  std::vector<Visit> visits;
  std::vector<std::uint8_t> record(kRecSize);
  const bool rising = order == db::ScanOrder::kRising;
  // Either direction handles an empty run: with first 1 and last 0, rising starts at 1 > 0 and
  // falling at 0 < 1, so neither reads.
  for (std::int32_t n = rising ? first : last; rising ? n <= last : n >= first;
       n += rising ? 1 : -1) {
    // A record of which only a part can be read ends the run and is not visited.
    if (file.Read(std::int64_t{n} * kRecSize, record).bytes != kRecSize) break;
    visits.push_back({n, record[0]});
  }
  return visits;
}

std::vector<Visit> Chunked(BytesFile& file, std::int32_t first, std::int32_t last,
                           db::ScanOrder order, db::ScanOutcome& outcome) {
  std::vector<Visit> visits;
  outcome = db::ScanFileRecords(file, kRecSize, first, last, order,
                                [&visits](std::int32_t n, std::span<const std::uint8_t> bytes) {
                                  EXPECT_EQ(bytes.size(), kRecSize);
                                  visits.push_back({n, bytes[0]});
                                  return true;
                                });
  return visits;
}

TEST(RecordScanTest, VisitsWhatOneByOneReadsVisitInEitherOrder) {
  struct Case {
    std::int32_t records;
    std::size_t tail;
    std::int32_t first, last;
  };
  // Runs of a few records, of several growing chunks (the first read takes
  // 19 records), and an empty run.
  for (const Case& c : {Case{1, 0, 1, 0}, Case{5, 100, 1, 4}, Case{700, 3349, 1, 699},
                        Case{700, 17, 3, 650}, Case{20, 0, 0, 19}}) {
    for (const db::ScanOrder order : {db::ScanOrder::kRising, db::ScanOrder::kFalling}) {
      BytesFile file(NumberedRecords(c.records, c.tail));
      db::ScanOutcome outcome;
      const std::vector<Visit> visits = Chunked(file, c.first, c.last, order, outcome);
      EXPECT_EQ(visits, OneByOne(file, c.first, c.last, order))
          << c.records << " records, " << c.first << "-" << c.last;
      EXPECT_EQ(outcome.code, 0);
      EXPECT_FALSE(outcome.stopped);
      // Guards against both sides being wrong in the same way: 3 to 650 must give 648 visits, and
      // the empty run 1 to 0 gives 0.
      EXPECT_EQ(visits.size(), static_cast<std::size_t>(std::max(0, c.last - c.first + 1)));
    }
  }
}

TEST(RecordScanTest, ReadsGrowToOneMebibyte) {
  BytesFile file(NumberedRecords(2000, 0));
  db::ScanOutcome outcome;
  Chunked(file, 1, 1999, db::ScanOrder::kRising, outcome);
  // 19, 38, 76, 152, 304, then 313 records a read.
  EXPECT_EQ(file.reads, 5 + (1999 - 589 + 312) / 313);
}

TEST(RecordScanTest, StopsWhereTheVisitorSays) {
  for (const db::ScanOrder order : {db::ScanOrder::kRising, db::ScanOrder::kFalling}) {
    BytesFile file(NumberedRecords(500, 0));
    std::vector<std::int32_t> seen;
    const db::ScanOutcome outcome = db::ScanFileRecords(
        file, kRecSize, 1, 499, order, [&seen](std::int32_t n, std::span<const std::uint8_t>) {
          seen.push_back(n);
          // The record at which the visitor returns false has itself been visited, so 250 is the
          // last one seen. Such a stop is no error and leaves the code at 0.
          return n != 250;
        });
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(outcome.code, 0);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 250);
    EXPECT_EQ(seen.size(), 250u);  // 1-250 or 499-250
  }
}

TEST(RecordScanTest, ReadFailureEndsAfterTheRecordsBeforeIt) {
  for (const db::ScanOrder order : {db::ScanOrder::kRising, db::ScanOrder::kFalling}) {
    // Record 300 cannot be read whole: a rising scan visits 1-299, a
    // falling one nothing, as one-by-one reads would.
    BytesFile file(NumberedRecords(600, 0));
    // The break lies ten bytes into record 300. A chunk that runs across it comes back short, and
    // the whole records in front of the break must still be visited.
    file.broken_at = std::int64_t{300} * kRecSize + 10;
    db::ScanOutcome outcome;
    const std::vector<Visit> visits = Chunked(file, 1, 599, order, outcome);
    EXPECT_EQ(visits, OneByOne(file, 1, 599, order));
    EXPECT_EQ(outcome.code, os::kDiskReadError);
    // A falling scan starts at the far side of the break, so it already fails at its first record,
    // 599.
    EXPECT_EQ(outcome.failed_at, order == db::ScanOrder::kRising ? 300 : 599);
  }
}

// Through the engine: a data file with free records and a partial record
// at its end.
TEST(RecordScanTest, EngineScanMatchesGetRecWithFreeRecordsAndAPartialTail) {
  EngineHarness h;
  db::DataFile file;
  db::MakeFile(h.engine, file, "SCAN.DAT", 100);
  for (int i = 1; i <= 900; ++i) {
    std::int32_t rec_no = 0;
    std::vector<std::uint8_t> record = Record(100, static_cast<std::uint8_t>(i % 200));
    // A live record has zero in its first four bytes, so the fill pattern must not reach them.
    std::fill_n(record.begin(), 4, 0);
    db::AddRec(h.engine, file, rec_no, record);
  }
  // Frees the first record, the last two side by side, and two in between.
  for (std::int32_t doomed : {1, 17, 450, 899, 900}) db::DeleteRec(h.engine, file, doomed);
  // Closed before the raw write below, so that the bytes are added to a finished file.
  db::CloseFile(h.engine, file);
  {
    const os::OpenResult raw = h.memory.Open("SCAN.DAT");
    ASSERT_TRUE(raw.file);
    const std::vector<std::uint8_t> tail(37, 0);
    // Records 0 to 900 take 90,100 bytes, so the 37 bytes start exactly where record 901 would.
    ASSERT_EQ(raw.file->Write(std::int64_t{901} * 100, tail).code, 0);
  }
  db::OpenFile(h.engine, file, "SCAN.DAT", 100);
  // The partial record is not counted: 901 stands for record 0 and the 900 added.
  ASSERT_EQ(db::TotalRecs(file), 901);

  std::vector<std::vector<std::uint8_t>> expected;
  std::vector<std::uint8_t> record(100);
  // Free records are read as well, because the scan is expected to deliver them too.
  for (std::int32_t n = 1; n < db::TotalRecs(file); ++n) {
    db::GetRec(h.engine, file, n, record);
    expected.push_back(record);
  }
  std::vector<std::vector<std::uint8_t>> scanned;
  std::int32_t next = 1;
  db::ScanRecords(h.engine, file, 1, [&](std::int32_t n, std::span<const std::uint8_t> bytes) {
    // Numbers must rise by one without gaps, so a scan that skipped a free record would fail here.
    EXPECT_EQ(n, next++);
    scanned.emplace_back(bytes.begin(), bytes.end());
  });
  EXPECT_EQ(scanned, expected);
  // After 900 visits the counter stands at 901, which shows that the scan neither stopped early
  // nor delivered the tail.
  EXPECT_EQ(next, 901);
  db::CloseFile(h.engine, file);
}

}  // namespace
}  // namespace db_test
