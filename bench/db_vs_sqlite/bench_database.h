// The work the benchmark times, as each database does it. Rows are made by
// character_rows.h; row numbers start at 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class BenchDatabase {
 public:
  virtual ~BenchDatabase() = default;

  // Adds the rows first .. first + count - 1 with their four keys. Durable:
  // every add is made durable before the next one starts.
  virtual void AddRows(std::int64_t first, std::int64_t count) = 0;
  // Looks each name up and reads its row; returns how many were found.
  virtual std::int64_t LookUpNames(const std::vector<std::string>& names) = 0;
  // Reads every row in name order; returns how many there were.
  virtual std::int64_t WalkInNameOrder() = 0;
  // Builds the four indexes anew from the rows.
  virtual void RebuildIndexes() = 0;
  // Writes the first `limit` rows (in storage order) sorted by name into a
  // new table or file; returns how many rows it wrote.
  virtual std::int64_t SortByName(std::int64_t limit) = 0;
  // Deletes the rows stored under these row numbers, with their keys.
  virtual void DeleteRows(const std::vector<std::int64_t>& rows) = 0;
};

}  // namespace bench
