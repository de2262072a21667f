#include "db/record_scan.h"

#include <algorithm>
#include <vector>

#include "os/io_codes.h"

namespace db {

ScanOutcome ScanFileRecords(os::File& file, std::uint16_t rec_size, std::int32_t first,
                            std::int32_t last, ScanOrder order, const RecordVisitor& visit) {
  ScanOutcome outcome;
  if (rec_size == 0 || first > last) return outcome;
  const bool rising = order == ScanOrder::kRising;
  const std::int64_t from = rising ? first : last;
  const std::int64_t total = std::int64_t{last} - first + 1;
  const auto records_in = [rec_size](std::size_t bytes) {
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(bytes / rec_size));
  };
  const std::int64_t most = records_in(kScanChunkBytes);
  std::int64_t per_read = std::min(records_in(kScanFirstChunkBytes), most);
  std::vector<std::uint8_t> buffer;
  for (std::int64_t done = 0; done < total;) {
    const std::int64_t count = std::min(per_read, total - done);
    // The chunk's lowest record: a falling scan reads the chunk below its
    // position and visits it from the top.
    const std::int64_t low = rising ? from + done : from - done - count + 1;
    buffer.resize(static_cast<std::size_t>(count) * rec_size);
    const os::IoResult read = file.Read(low * rec_size, buffer);
    const auto whole = read.code == 0 && read.bytes >= buffer.size()
                           ? count
                           : static_cast<std::int64_t>(read.bytes / rec_size);
    for (std::int64_t i = 0; i < count; ++i) {
      const std::int64_t rec_no = rising ? low + i : low + count - 1 - i;
      if (rec_no - low >= whole) {
        outcome.code = read.code != 0 ? read.code : os::kDiskReadError;
        outcome.failed_at = static_cast<std::int32_t>(rec_no);
        return outcome;
      }
      const std::span<const std::uint8_t> bytes(
          buffer.data() + static_cast<std::size_t>(rec_no - low) * rec_size, rec_size);
      if (!visit(static_cast<std::int32_t>(rec_no), bytes)) {
        outcome.stopped = true;
        return outcome;
      }
    }
    done += count;
    per_read = std::min(per_read * 2, most);
  }
  return outcome;
}

}  // namespace db
