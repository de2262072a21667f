#include "app/pad_failure.h"

#include "app/error_trap.h"
#include "db/error_codes.h"
#include "os/posix_file_system.h"

namespace app {

std::int16_t PadFailureCode(const tools::PadFileError& error) {
  const std::int16_t fallback = error.operation == tools::PadFileError::Operation::kRead
                                    ? db::kDiskReadError
                                    : db::kDiskWriteError;
  return os::CodeFromErrno(error.error_number, fallback);
}

void EndOnPadFailure(const tools::PadFileError& error) { ReportIoError(PadFailureCode(error)); }

}  // namespace app
