// The fatal error path: every engine failure that is not an ordinary outcome
// ends here, with a beep, the log MORVANE.ERR, a message window, the
// application's FatalHandler and the end of the program (exit status 0).
#pragma once

#include <cstdint>
#include <string_view>

namespace db {

struct Engine;
struct DataFile;

// Returns when `DbErrorCode` is 0; otherwise the fatal path, naming the file
// and `rec_no`.
void CheckError(Engine& engine, const DataFile& file, std::int32_t rec_no);

// The fatal path for `DbErrorCode`. Does not return. A second fatal error
// while the FatalHandler runs ends the program at once, without beep, log or
// window.
[[noreturn]] void FatalError(Engine& engine, std::int32_t rec_no, std::string_view file_name);

// Sets `DbErrorCode` to `code` and takes the fatal path for the file.
[[noreturn]] void FailWith(Engine& engine, std::int16_t code, const DataFile& file,
                           std::int32_t rec_no);

// The fatal path for a file whose contents cannot be right (code 1006).
[[noreturn]] void ReportDamage(Engine& engine, const DataFile& file, std::int32_t rec_no);

}  // namespace db
