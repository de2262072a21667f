// Index inserts and lookups (on memory files, so that the engine itself is
// measured, and on real files without syncs) and the external sort of whole
// character-size records through the work file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "db/engine.h"
#include "db/external_sort.h"
#include "db/index_file.h"
#include "db/system_memory.h"
#include "os/posix_file_system.h"
#include "testing/memory_file_system.h"

namespace {

constexpr int kKeyLen = 20;

// The fixed seed gives every run and both file systems the same keys in the same order, which
// keeps timings comparable.
std::vector<std::string> RandomKeys(int count) {
  std::mt19937 random(42);
  std::vector<std::string> keys(count);
  for (auto& key : keys) {
    for (int i = 0; i < kKeyLen; ++i) key += static_cast<char>('A' + random() % 26);
  }
  return keys;
}

// A scratch directory that is the current directory while it lives.
class ScratchDirectory {
 public:
  // Saves the old current directory before changing it. The process id in the name keeps two
  // benchmark processes running at once out of each other's files.
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    path_ = std::filesystem::temp_directory_path() / ("sagekeep-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    // Leaves the directory before deleting it, so the process never stands in a removed one.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// Files is the file system under test. The scratch directory outlives the loop and catches the
// relative name BENCH.NDX. File system, engine and index are built anew in every iteration, so
// their setup and the final close are part of the measured time.
template <typename Files>
void AddKeys(benchmark::State& state) {
  const auto keys = RandomKeys(static_cast<int>(state.range(0)));
  ScratchDirectory directory;
  for (auto _ : state) {
    Files files;
    db::Engine engine(files);
    db::StartEngine(engine);
    db::IndexFile index;
    db::MakeIndex(engine, index, "BENCH.NDX", kKeyLen, true);
    std::int32_t rec = 0;
    // The keys are const, so each call gets its own copy. Record numbers are incremented first and
    // therefore run from 1 to the number of keys.
    for (std::string key : keys) db::AddKey(engine, index, ++rec, key);
    db::CloseIndex(engine, index);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AddKeyMemory(benchmark::State& state) { AddKeys<os::MemoryFileSystem>(state); }
void BM_AddKeyPosix(benchmark::State& state) { AddKeys<os::PosixFileSystem>(state); }
BENCHMARK(BM_AddKeyMemory)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddKeyPosix)->Arg(50000)->Unit(benchmark::kMillisecond);

// Builds the index once, outside the timed loop, and then measures single lookups.
void BM_FindKey(benchmark::State& state) {
  const auto keys = RandomKeys(50000);
  os::MemoryFileSystem files;
  db::Engine engine(files);
  db::StartEngine(engine);
  db::IndexFile index;
  db::MakeIndex(engine, index, "BENCH.NDX", kKeyLen, false);
  std::int32_t rec = 0;
  for (std::string key : keys) db::AddKey(engine, index, ++rec, key);
  db::FlushIndex(engine, index);
  std::mt19937 random(7);
  for (auto _ : state) {
    // Picks an existing key, so each lookup is for a key that was added. The draw and the string
    // copy are timed along with the search.
    std::string key = keys[random() % keys.size()];
    db::FindKey(engine, index, rec, key);
    // Keeps the compiler from treating the looked-up record number as unused.
    benchmark::DoNotOptimize(rec);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindKey);

void BM_SortRecords(benchmark::State& state) {
  constexpr int kItemLen = 3350;
  const int count = static_cast<int>(state.range(0));
  std::mt19937 random(3);
  // The cast widens before multiplying, so the size is computed in size_t: 10,000 records take
  // 33,500,000 bytes.
  std::vector<std::uint8_t> items(static_cast<std::size_t>(count) * kItemLen);
  for (auto& byte : items) byte = static_cast<std::uint8_t>('A' + random() % 26);
  ScratchDirectory directory;
  os::PosixFileSystem files;
  db::ExternalSort sort(files, db::SystemAvailableMemory);
  // One buffer receives every sorted record in turn; the output is overwritten, not kept.
  std::vector<std::uint8_t> item(kItemLen);
  for (auto _ : state) {
    // SortItems gets three callbacks: one feeds the records, one orders them by their first 30
    // bytes, and one takes them back until none is left.
    const auto result = sort.SortItems(
        kItemLen,
        [&] {
          for (int i = 0; i < count; ++i)
            sort.FeedItem(&items[static_cast<std::size_t>(i) * kItemLen]);
        },
        [](const std::uint8_t* a, const std::uint8_t* b) { return std::memcmp(a, b, 30) < 0; },
        [&] {
          while (!sort.AllTaken()) sort.TakeItem(item.data());
        });
    if (result != db::kSortDone) state.SkipWithError("sort failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SortRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
