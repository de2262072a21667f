#include "db/record_scan.h"

#include <algorithm>
#include <future>
#include <optional>
#include <vector>

#include "os/io_codes.h"

namespace db {
namespace {

// One read of the scan: records low … low + count - 1 into `bytes`.
struct Chunk {
  std::int64_t low = 0;
  std::int64_t count = 0;
  std::vector<std::uint8_t> bytes;
  os::IoResult read;
};

// The chunks of a scan, in the order it visits them, each read on demand.
class ChunkPlan {
 public:
  ChunkPlan(os::File& file, std::uint16_t rec_size, std::int32_t first, std::int32_t last,
            ScanOrder order)
      : file_(file),
        rec_size_(rec_size),
        rising_(order == ScanOrder::kRising),
        from_(rising_ ? first : last),
        total_(std::int64_t{last} - first + 1),
        most_(RecordsIn(kScanChunkBytes)),
        per_read_(std::min(RecordsIn(kScanFirstChunkBytes), most_)) {}

  bool rising() const { return rising_; }

  // Reads the next chunk into `chunk` (reusing its buffer); false after
  // the last.
  bool ReadNext(Chunk& chunk) {
    if (done_ >= total_) return false;
    chunk.count = std::min(per_read_, total_ - done_);
    // A falling scan reads the chunk below its position and visits it from
    // the top.
    chunk.low = rising_ ? from_ + done_ : from_ - done_ - chunk.count + 1;
    chunk.bytes.resize(static_cast<std::size_t>(chunk.count) * rec_size_);
    chunk.read = file_.Read(chunk.low * rec_size_, chunk.bytes);
    done_ += chunk.count;
    per_read_ = std::min(per_read_ * 2, most_);
    return true;
  }

 private:
  std::int64_t RecordsIn(std::size_t bytes) const {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(bytes / rec_size_));
  }

  os::File& file_;
  const std::size_t rec_size_;
  const bool rising_;
  const std::int64_t from_;
  const std::int64_t total_;
  const std::int64_t most_;
  std::int64_t per_read_;
  std::int64_t done_ = 0;
};

// Visits the records of `chunk` in the plan's order; false when the scan
// ends there (stopped, or a record not read whole), with `outcome` set.
bool VisitChunk(const Chunk& chunk, std::uint16_t rec_size, bool rising, const RecordVisitor& visit,
                ScanOutcome& outcome) {
  const os::IoResult& read = chunk.read;
  const auto whole = read.code == 0 && read.bytes >= chunk.bytes.size()
                         ? chunk.count
                         : static_cast<std::int64_t>(read.bytes / rec_size);
  for (std::int64_t i = 0; i < chunk.count; ++i) {
    const std::int64_t rec_no = rising ? chunk.low + i : chunk.low + chunk.count - 1 - i;
    if (rec_no - chunk.low >= whole) {
      outcome.code = read.code != 0 ? read.code : os::kDiskReadError;
      outcome.failed_at = static_cast<std::int32_t>(rec_no);
      return false;
    }
    const std::span<const std::uint8_t> bytes(
        chunk.bytes.data() + static_cast<std::size_t>(rec_no - chunk.low) * rec_size, rec_size);
    if (!visit(static_cast<std::int32_t>(rec_no), bytes)) {
      outcome.stopped = true;
      return false;
    }
  }
  return true;
}

}  // namespace

ScanOutcome ScanFileRecords(os::File& file, std::uint16_t rec_size, std::int32_t first,
                            std::int32_t last, ScanOrder order, const RecordVisitor& visit,
                            ScanReads reads) {
  ScanOutcome outcome;
  if (rec_size == 0 || first > last) return outcome;
  ChunkPlan plan(file, rec_size, first, last, order);
  Chunk current, next;
  if (!plan.ReadNext(current)) return outcome;
  for (;;) {
    // With kAhead the next chunk is read on another thread meanwhile; the
    // future's end orders that read before everything after it here.
    std::optional<std::future<bool>> reading;
    bool have_next = false;
    if (reads == ScanReads::kAhead) {
      reading = std::async(std::launch::async, [&] { return plan.ReadNext(next); });
    }
    const bool go_on = VisitChunk(current, rec_size, plan.rising(), visit, outcome);
    have_next = reading ? reading->get() : go_on && plan.ReadNext(next);
    if (!go_on || !have_next) return outcome;
    std::swap(current, next);
  }
}

}  // namespace db
