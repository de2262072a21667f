// Whether the four index files of a database hold exactly the keys of the
// live records of its data file, read from the files' bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace characters::testing {

using FileBytes = std::vector<std::uint8_t>;

// Empty when every index is sound (db::CheckIndexFile) and holds one key of
// each live record (the name index: of the first record of each name);
// otherwise what is wrong.
std::string IndexDisagreement(const FileBytes& data, const std::array<FileBytes, 4>& indexes);

// The live records of a data file (whole records after the header whose
// first four bytes are 0), by record number.
std::vector<std::int32_t> LiveRecordNumbers(const FileBytes& data);

}  // namespace characters::testing
