// A note pad file that could not be read or saved ends the program through
// the runtime error trap, so that the referee learns the notes were not
// kept instead of seeing the pad close as if all had gone well.
#pragma once

#include "tools/pad_file.h"

namespace app {

// Runs the trap with the failure's I/O result code; never returns.
[[noreturn]] void EndOnPadFailure(const tools::PadFileError& error);

}  // namespace app
