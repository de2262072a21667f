// An engine with one open index and helpers to call its operations.
#pragma once

#include <string>
#include <vector>

#include "db/index_checker.h"
#include "db/index_file.h"
#include "tests/db/engine_harness.h"

namespace db_test {
using Entry = db::IndexEntry;
using db::CheckIndexFile;
using db::IndexCheck;

class IndexFixture {
 public:
  IndexFixture(int key_len, bool dups, const std::string& name = "TEST.NDX");

  db::Engine& engine() { return harness.engine; }

  bool Add(const std::string& key, std::int32_t rec);
  // OK of DeleteKey; the removed record number in `rec`.
  bool Delete(const std::string& key, std::int32_t& rec);
  // OK of FindKey / SearchKey / NextKey / PrevKey with their outputs.
  bool Find(std::string& key, std::int32_t& rec);
  bool Search(std::string& key, std::int32_t& rec);
  bool Next(std::string& key, std::int32_t& rec);
  bool Prev(std::string& key, std::int32_t& rec);
  // Every entry in order through NextKey from no position.
  std::vector<Entry> Walk();
  // Flushes and checks the file.
  IndexCheck FlushAndCheck();

  EngineHarness harness;
  db::IndexFile index;
  const std::string name;
  const int key_len;
  const bool dups;
};

// A key of `length` letters spelling `number` in base 26 (zero padded).
std::string NumberedKey(int number, int length = 6);

}  // namespace db_test
