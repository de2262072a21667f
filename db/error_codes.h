// The engine's error numbers (`DbErrorCode`) and their texts. Codes below
// 1000 are I/O result codes of file operations; 1000 and up are the engine's.
#pragma once

#include <cstdint>
#include <string_view>

#include "os/io_codes.h"

namespace db {

// The I/O result codes (os/io_codes.h) are the engine's codes below 1000.
using os::kAccessDenied;
using os::kCannotRenameAcrossDrives;
using os::kDiskReadError;
using os::kDiskWriteError;
using os::kFileNotFound;
using os::kInvalidHandle;
using os::kNotEnoughMemory;
using os::kPathNotFound;
using os::kTooManyOpenFiles;
inline constexpr std::int16_t kFileNotOpen = 103;
inline constexpr std::int16_t kRangeCheckError = 201;
inline constexpr std::int16_t kRecordTooLarge = 1000;
inline constexpr std::int16_t kRecordTooSmall = 1001;
inline constexpr std::int16_t kKeyTooLong = 1002;
inline constexpr std::int16_t kDataRecordSizeDiffers = 1003;
inline constexpr std::int16_t kIndexPageSizeDiffers = 1004;
inline constexpr std::int16_t kNoMemoryForPageStack = 1005;
// A data or index file whose contents cannot be right.
inline constexpr std::int16_t kDamagedFile = 1006;
// A record number that names no live record where one is required
// (record 0, a record past the end, or a record already on the free chain).
inline constexpr std::int16_t kInvalidRecordNumber = 1007;

// The text of a code; empty for a code the table does not know.
std::string_view ErrorText(std::int16_t code);

}  // namespace db
