/*
 * Reads back database files through the engine itself and turns records into comparable text.
 * EngineOnDisk starts one engine for both its readers: Records goes through the slots of a data
 * file, Walk through the keys of an index, and each opens its file, throws if that fails and
 * closes it when done. FieldValues and FileBytes need no engine.
 */
#include "tests/e2e/database_on_disk.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "characters/character_fields.h"
#include "db/data_file.h"
#include "db/index_file.h"

namespace e2e {
namespace {

struct ValueLister {
  template <class Integer>
  requires std::is_integral_v<Integer>
  void operator()(const Integer& value) { values.push_back(std::to_string(value)); }
  template <std::size_t N>
  void operator()(const characters::FixedText<N>& text) {
    // The quotes keep the text "7" apart from the number 7.
    values.push_back('"' + text.Value() + '"');
  }
  void operator()(const characters::Real48& real) {
    std::ostringstream text;
    // Seventeen digits keep any two different doubles apart; the default six would print 1234567
    // and 1234568 alike.
    text.precision(17);
    text << real.Value();
    values.push_back(text.str());
  }
  template <class Field, std::size_t K>
  void operator()(const std::array<Field, K>& fields) {
    for (const Field& field : fields) (*this)(field);
  }
  std::vector<std::string> values;
};

}  // namespace

EngineOnDisk::EngineOnDisk() {
  // Set before StartEngine, so that a fatal stop during the start throws as well.
  engine_.ExitProgram = [](int status) {
    throw std::runtime_error("database engine stopped with status " + std::to_string(status));
  };
  db::StartEngine(engine_);
}

std::vector<std::optional<characters::CharacterRecord>> EngineOnDisk::Records(
    const std::filesystem::path& data_file) {
  db::DataFile file;
  db::OpenFile(engine_, file, data_file.string(), characters::kCharacterRecordSize);
  if (!engine_.OK) throw std::runtime_error("cannot open " + data_file.string());
  std::vector<std::optional<characters::CharacterRecord>> records;
  characters::RecordBytes bytes;
  // Record 0 is the header and is counted in TotalRecs: a total of 4 means records 1 to 3. Free
  // slots get an empty entry, so element i is always record i + 1.
  for (std::int32_t rec_no = 1; rec_no < db::TotalRecs(file); ++rec_no) {
    db::GetRec(engine_, file, rec_no, bytes);
    if (characters::IsLiveRecord(bytes)) {
      records.emplace_back(characters::DecodeRecord(bytes));
    } else {
      records.emplace_back();
    }
  }
  db::CloseFile(engine_, file);
  return records;
}

IndexEntries EngineOnDisk::Walk(const std::filesystem::path& path,
                                const characters::IndexDefinition& definition) {
  db::IndexFile index;
  db::OpenIndex(engine_, index, path.string(), definition.key_length, definition.allow_duplicates);
  if (!engine_.OK) throw std::runtime_error("cannot open " + path.string());
  IndexEntries entries;
  for (;;) {
    std::int32_t rec_no = 0;
    std::string key;
    db::NextKey(engine_, index, rec_no, key);
    // A cleared OK is the normal way out, once no key is left; an empty index gives an empty list.
    if (!engine_.OK) break;
    entries.emplace_back(key, rec_no);
  }
  db::CloseIndex(engine_, index);
  return entries;
}

std::vector<std::string> FieldValues(const characters::CharacterRecord& record) {
  ValueLister lister;
  lister(record.RecStatus);
  characters::ForEachCharacterField(lister, record);
  return lister.values;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace e2e
