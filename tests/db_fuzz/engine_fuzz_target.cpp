// The fuzz target of the database engine: any bytes are opened, on memory
// files, as a data file and as an index file, and worked on the way the
// program does. The fatal path is an ordinary outcome here (it ends the
// input); crashes, sanitizer reports, endless loops and broken promises of
// the engine are faults. An index image that is a sound tree is also checked
// against a model of its entries, and must still be sound after the changes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "db/byte_order.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_checker.h"
#include "db/index_file.h"
#include "db/index_page.h"
#include "os/clock.h"
#include "testing/manual_clock.h"
#include "testing/memory_file_system.h"
#include "tests/db_fuzz/fuzz_input.h"

namespace db_fuzz {
namespace {

using Entry = db::IndexEntry;

constexpr const char* kFileName = "FUZZ.DAT";
constexpr std::size_t kRecordsTouched = 4;
constexpr int kKeysTried = 16;
// Record numbers of the entries the target adds.
constexpr std::int32_t kFirstNewRec = 1'000'000;

struct ProgramEnded {};

// A broken promise of the engine: reported and aborted, in every build type.
void Require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "engine fuzz: broken promise: %s\n", promise);
  std::abort();
}

// An engine on a memory file holding the image, whose fatal path throws.
struct FuzzEngine {
  explicit FuzzEngine(const std::vector<std::uint8_t>& image) {
    memory.SetContents(kFileName, image);
    engine.Clock = &clock;
    engine.AvailableMemory = [] { return std::uint64_t{1} << 30; };
    engine.ExitProgram = [](int) { throw ProgramEnded{}; };
    db::StartEngine(engine);
  }

  // Runs `action`; false when it ended in the fatal path.
  template <typename Action>
  bool Completes(Action&& action) {
    try {
      action();
      return true;
    } catch (const ProgramEnded&) {
      return false;
    }
  }

  void PrintErrorLog() const {
    const auto log = memory.Contents("MORVANE.ERR");
    if (log) std::fwrite(log->data(), 1, log->size(), stderr);
  }

  os::MemoryFileSystem memory;
  os::ManualClock clock{os::FromLocalTime({2000, 1, 1, 0, 0, 0})};
  db::Engine engine{memory};
};

bool IsLive(std::span<const std::uint8_t> record) { return db::LoadInt32(record, 0) == 0; }

std::vector<std::uint8_t> PatternRecord(std::size_t size, std::uint8_t fill) {
  std::vector<std::uint8_t> record(size, fill);
  db::StoreInt32(record, 0, 0);
  return record;
}

void WalkDataFile(db::Engine& engine, std::uint16_t rec_size) {
  db::DataFile file;
  db::OpenFile(engine, file, kFileName, rec_size);
  Require(engine.OK, "an existing data file opens");
  Require(db::LiveRecs(file) >= 0, "an open file has no negative live count");
  std::vector<std::uint8_t> record(file.RecSize);
  std::vector<std::int32_t> live;
  for (std::int32_t rec_no = 1; rec_no < db::TotalRecs(file); ++rec_no) {
    db::GetRec(engine, file, rec_no, record);
    if (IsLive(record) && live.size() < kRecordsTouched) live.push_back(rec_no);
  }
  for (std::int32_t rec_no : live) db::DeleteRec(engine, file, rec_no);
  for (auto freed = live.rbegin(); freed != live.rend(); ++freed) {
    const auto added = PatternRecord(file.RecSize, static_cast<std::uint8_t>(*freed));
    std::int32_t rec_no = 0;
    db::AddRec(engine, file, rec_no, added);
    Require(rec_no == *freed, "AddRec reuses the last freed record first");
    db::GetRec(engine, file, rec_no, record);
    Require(record == added, "GetRec returns what AddRec stored");
  }
  db::PutRec(engine, file, db::TotalRecs(file), PatternRecord(file.RecSize, 0xAB));
  const std::int32_t live_count = db::LiveRecs(file);
  const std::int32_t total = db::TotalRecs(file);
  db::CloseFile(engine, file);
  db::OpenFile(engine, file, kFileName, rec_size);
  Require(db::LiveRecs(file) == live_count && db::TotalRecs(file) == total,
          "a closed data file reopens with its counts");
  db::CloseFile(engine, file);
}

// The entries NextKey (forward) or PrevKey gives from no position, stopping
// after `limit` of them: a damaged tree may reach pages more than once.
std::vector<Entry> WalkEntries(db::Engine& engine, db::IndexFile& index, bool forward,
                               std::size_t limit) {
  std::vector<Entry> entries;
  db::ResetKeyPosition(index);
  std::string key;
  std::int32_t rec_no = 0;
  while (entries.size() < limit) {
    if (forward) {
      db::NextKey(engine, index, rec_no, key);
    } else {
      db::PrevKey(engine, index, rec_no, key);
    }
    if (!engine.OK) break;
    Require(key.size() <= index.KeyLen, "keys are never longer than the key length");
    entries.emplace_back(key, rec_no);
  }
  return entries;
}

// Keys for lookups and changes: ones from the index, cut and extended, and
// a few fixed ones at the ends of the byte order.
std::vector<std::string> ProbeKeys(const std::vector<Entry>& entries) {
  std::vector<std::string> keys = {"", "A", "M", "ZZZZ", std::string(1, '\xFF')};
  for (std::size_t i = 0; i < entries.size() && keys.size() < kKeysTried; i += 7) {
    const std::string& key = entries[i].first;
    keys.push_back(key);
    keys.push_back(key + "~");
    if (!key.empty()) keys.push_back(key.substr(0, key.size() - 1));
  }
  return keys;
}

// The model of a sound index: its entries, ordered by the index's rule.
class EntryModel {
 public:
  EntryModel(const db::IndexFile& index, const std::vector<Entry>& entries)
      : entries_(Less{&index}) {
    entries_.insert(entries.begin(), entries.end());
  }

  bool Contains(const std::string& key, std::int32_t rec_no) const {
    return entries_.count({key, rec_no}) > 0;
  }
  void Add(const std::string& key, std::int32_t rec_no) { entries_.insert({key, rec_no}); }
  void Remove(const std::string& key, std::int32_t rec_no) { entries_.erase({key, rec_no}); }
  std::vector<Entry> Entries() const { return {entries_.begin(), entries_.end()}; }
  // The first entry at or after (key, 0).
  const Entry* LowerBound(const std::string& key) const {
    auto found = entries_.lower_bound({key, 0});
    return found == entries_.end() ? nullptr : &*found;
  }

 private:
  struct Less {
    const db::IndexFile* index;
    bool operator()(const Entry& a, const Entry& b) const {
      return db::CompareEntry(*index, a.first, a.second, b.first, b.second) < 0;
    }
  };
  std::set<Entry, Less> entries_;
};

void CheckLookups(db::Engine& engine, db::IndexFile& index, const EntryModel& model,
                  const std::vector<std::string>& keys) {
  for (std::string key : keys) {
    db::ClipKey(index, key);
    const Entry* expected = model.LowerBound(key);
    std::string searched = key;
    std::int32_t rec_no = -1;
    db::SearchKey(engine, index, rec_no, searched);
    Require(engine.OK == (expected != nullptr), "SearchKey finds an entry when there is one");
    if (expected) Require(Entry(searched, rec_no) == *expected, "SearchKey gives the first entry");
    std::string found = key;
    db::FindKey(engine, index, rec_no, found);
    const bool equal = expected && expected->first == key;
    Require(engine.OK == equal, "FindKey finds exactly the keys present");
    if (equal) Require(rec_no == expected->second, "FindKey gives the first equal entry");
  }
}

// Adds and deletes a few keys in a sound index and follows them in the model.
void ChangeSoundIndex(db::Engine& engine, db::IndexFile& index, EntryModel& model,
                      const std::vector<std::string>& keys) {
  std::int32_t new_rec = kFirstNewRec;
  for (std::string key : keys) {
    db::ClipKey(index, key);
    const bool clash = model.Contains(key, new_rec);
    db::AddKey(engine, index, new_rec, key);
    Require(engine.OK == !clash, "AddKey refuses exactly the keys already present");
    if (engine.OK) model.Add(key, new_rec);
    ++new_rec;
  }
  for (std::size_t i = 0; i < keys.size(); i += 2) {
    std::string key = keys[i];
    db::ClipKey(index, key);
    const Entry* expected = model.LowerBound(key);
    const bool present = expected && expected->first == key;
    const Entry removed = present ? *expected : Entry{};
    std::int32_t rec_no = present ? removed.second : 0;
    db::DeleteKey(engine, index, rec_no, key);
    Require(engine.OK == present, "DeleteKey removes exactly the entries present");
    if (present) {
      Require(rec_no == removed.second, "DeleteKey gives the removed record number");
      model.Remove(removed.first, removed.second);
    }
  }
}

// Adds and deletes a few keys in an index of unknown soundness.
void ChangeAnyIndex(db::Engine& engine, db::IndexFile& index,
                    const std::vector<std::string>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string key = keys[i];
    db::AddKey(engine, index, kFirstNewRec + static_cast<std::int32_t>(i), key);
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    std::string key = keys[i];
    std::int32_t rec_no = kFirstNewRec + static_cast<std::int32_t>(i);
    db::DeleteKey(engine, index, rec_no, key);
  }
}

// The checker's verdict on the image as a data file; it must never crash or
// hang, whatever the bytes.
bool DataFileIsSound(const std::vector<std::uint8_t>& image, std::uint16_t rec_size) {
  os::MemoryFileSystem memory;
  memory.SetContents(kFileName, image);
  const os::OpenResult opened = memory.Open(kFileName);
  Require(opened.file != nullptr, "a memory file opens");
  std::int32_t live_records = 0;
  const db::DataFileCheck check = db::CheckDataFile(
      *opened.file, rec_size, [&](std::int32_t, std::span<const std::uint8_t>) { ++live_records; });
  if (!check.problems.empty()) return false;
  Require(live_records == check.slot_count - check.free_count - 1,
          "a sound data file's records are live or free");
  return true;
}

db::IndexCheck CheckImage(const FuzzInput& input) {
  if (input.key_len > db::MaxKeyLen) {
    db::IndexCheck refused;
    refused.error = "key length over the limit";
    return refused;
  }
  return db::CheckIndexFile(input.image, input.key_len, input.allow_duplicates);
}

void WalkIndex(FuzzEngine& fuzz, const FuzzInput& input, const db::IndexCheck& before) {
  db::Engine& engine = fuzz.engine;
  const bool sound = before.error.empty();
  db::IndexFile index;
  db::OpenIndex(engine, index, kFileName, input.key_len, input.allow_duplicates);
  Require(engine.OK, "an existing index opens");
  const std::size_t limit =
      static_cast<std::size_t>(db::TotalRecs(index.File) + 1) * db::kPageItems;
  const std::vector<Entry> forward = WalkEntries(engine, index, true, limit);
  const std::vector<Entry> backward = WalkEntries(engine, index, false, limit);
  const std::vector<std::string> keys = ProbeKeys(forward);
  if (!sound) {
    for (std::string key : keys) {
      std::int32_t rec_no = 0;
      db::FindKey(engine, index, rec_no, key);
      db::SearchKey(engine, index, rec_no, key);
      db::NextKey(engine, index, rec_no, key);
      db::PrevKey(engine, index, rec_no, key);
    }
    ChangeAnyIndex(engine, index, keys);
    db::CloseIndex(engine, index);
    db::OpenIndex(engine, index, kFileName, input.key_len, input.allow_duplicates);
    WalkEntries(engine, index, true, limit);
    return;
  }

  Require(forward == before.entries, "NextKey walks a sound index in order");
  Require(std::vector<Entry>(backward.rbegin(), backward.rend()) == before.entries,
          "PrevKey walks a sound index in reverse order");
  EntryModel model(index, forward);
  CheckLookups(engine, index, model, keys);
  ChangeSoundIndex(engine, index, model, keys);
  CheckLookups(engine, index, model, keys);
  db::CloseIndex(engine, index);
  const db::IndexCheck after =
      db::CheckIndexFile(*fuzz.memory.Contents(kFileName), input.key_len, input.allow_duplicates);
  Require(after.error.empty(), "changes keep a sound index sound");
  Require(after.entries == model.Entries(), "the index holds the entries the model holds");
}

}  // namespace
}  // namespace db_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace db_fuzz;
  const FuzzInput input = DecodeInput({data, size});
  const std::uint16_t rec_size =
      input.image.size() >= 14 ? db::LoadUint16(input.image, 12) : db::kMinRecSize;
  {
    const bool sound = DataFileIsSound(input.image, rec_size);
    FuzzEngine fuzz(input.image);
    const bool completed = fuzz.Completes([&] { WalkDataFile(fuzz.engine, rec_size); });
    if (!completed && sound) fuzz.PrintErrorLog();
    Require(completed || !sound || rec_size < db::kMinRecSize || rec_size > db::MaxDataRecSize,
            "a data file the checker finds sound never takes the fatal path");
  }
  {
    const db::IndexCheck check = CheckImage(input);
    FuzzEngine fuzz(input.image);
    const bool completed = fuzz.Completes([&] { WalkIndex(fuzz, input, check); });
    if (!completed && check.error.empty()) fuzz.PrintErrorLog();
    Require(completed || !check.error.empty(), "a sound index never takes the fatal path");
  }
  return 0;
}
