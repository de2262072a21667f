/*
 * Passes the pad error's code on to the runtime error trap.
 */
#include "app/pad_failure.h"

#include "app/error_trap.h"

namespace app {

void EndOnPadFailure(const tools::PadFileError& error) { ReportIoError(error.code); }

}  // namespace app
