// A note pad file that could not be read or saved ends the program through
// the runtime error trap, so that the referee learns the notes were not
// kept instead of seeing the pad close as if all had gone well.
#pragma once

#include <cstdint>

#include "tools/pad_file.h"

namespace app {

// The I/O result code the trap reports for `error`: the code of its errno,
// or a disk read or write error when the errno has no code of its own.
std::int16_t PadFailureCode(const tools::PadFileError& error);

// Runs the trap with that code; never returns.
[[noreturn]] void EndOnPadFailure(const tools::PadFileError& error);

}  // namespace app
