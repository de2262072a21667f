/*
 * Each helper makes one index call on the harness engine and returns the OK flag that call left,
 * so the result belongs to the latest operation alone. Keys and record numbers found come back
 * through the reference arguments.
 */
#include "tests/db/index_fixture.h"

namespace db_test {

IndexFixture::IndexFixture(int key_len_, bool dups_, const std::string& name_)
    : name(name_), key_len(key_len_), dups(dups_) {
  db::MakeIndex(engine(), index, name, static_cast<std::uint8_t>(key_len), dups);
}

bool IndexFixture::Add(const std::string& key, std::int32_t rec) {
  // AddKey cuts an over-long key in place, so it gets a copy and the caller's string stays whole.
  std::string copy = key;
  db::AddKey(engine(), index, rec, copy);
  return engine().OK;
}

bool IndexFixture::Delete(const std::string& key, std::int32_t& rec) {
  std::string copy = key;
  db::DeleteKey(engine(), index, rec, copy);
  return engine().OK;
}

bool IndexFixture::Find(std::string& key, std::int32_t& rec) {
  db::FindKey(engine(), index, rec, key);
  return engine().OK;
}

bool IndexFixture::Search(std::string& key, std::int32_t& rec) {
  db::SearchKey(engine(), index, rec, key);
  return engine().OK;
}

bool IndexFixture::Next(std::string& key, std::int32_t& rec) {
  db::NextKey(engine(), index, rec, key);
  return engine().OK;
}

bool IndexFixture::Prev(std::string& key, std::int32_t& rec) {
  db::PrevKey(engine(), index, rec, key);
  return engine().OK;
}

std::vector<Entry> IndexFixture::Walk() {
  db::ResetKeyPosition(index);
  std::vector<Entry> entries;
  std::string key;
  std::int32_t rec = 0;
  while (Next(key, rec)) entries.emplace_back(key, rec);
  return entries;
}

IndexCheck IndexFixture::FlushAndCheck() {
  db::FlushIndex(engine(), index);
  return CheckIndexFile(harness.FileBytes(name), key_len, dups);
}

std::string NumberedKey(int number, int length) {
  std::string key(length, 'A');
  // Digits are filled from the right over a row of A's, so rising numbers give rising keys: 27
  // with length 6 sets B, then B again, giving AAAABB.
  for (int i = length - 1; i >= 0 && number > 0; --i, number /= 26) {
    key[i] = static_cast<char>('A' + number % 26);
  }
  return key;
}

}  // namespace db_test
