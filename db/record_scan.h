// Reading a run of fixed-size records in large sequential reads rather than
// one read per record: every scan of a whole file goes through here (the
// rebuild, the check, the level search, the visits of every live record).
//
// A scan that may stop early (a search that finds its record in the first
// few) starts with small reads and doubles them up to kScanChunkBytes, so
// that it reads little more than record-by-record reads would when it
// stops soon, and no more system calls than a whole-file read otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "os/file_system.h"

namespace db {

// The most a scan reads at a time, and what its first read takes.
inline constexpr std::size_t kScanChunkBytes = std::size_t{1} << 20;
inline constexpr std::size_t kScanFirstChunkBytes = std::size_t{64} << 10;

// Receives one record's number and bytes (valid during the call only);
// returns false to stop the scan.
using RecordVisitor = std::function<bool(std::int32_t, std::span<const std::uint8_t>)>;

struct ScanOutcome {
  // 0, or the I/O code of a read that failed (os::kDiskReadError for a read
  // that gave fewer bytes than asked for).
  std::int16_t code = 0;
  // With a code: the first record that was not read whole.
  std::int32_t failed_at = 0;
  bool stopped = false;  // the visitor returned false
};

enum class ScanOrder { kRising, kFalling };

// Visits the records `first` to `last`, both included (none when first >
// last), of `file`, whose records are `rec_size` bytes (record n at byte
// n * rec_size), in `order`. Every record before a read that failed is
// visited, in order, before the scan ends with its code, as reads of one
// record at a time would have visited them.
ScanOutcome ScanFileRecords(os::File& file, std::uint16_t rec_size, std::int32_t first,
                            std::int32_t last, ScanOrder order, const RecordVisitor& visit);

}  // namespace db
