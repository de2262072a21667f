// Runs the same work on the program's database engine and on SQLite, on real
// files in a fresh temporary directory. Each workload is cut into blocks (or
// repeated) that alternate between the two, and prints both total times,
// the median of the blocks' ratios and the page stack's hit rate; then our
// rebuild against one sequential read of the data file, and the writes and
// syncs per add of the engine.
//
// Usage: bench_db_vs_sqlite [ROWS | --full]
//   ROWS rows (default 500, or $SAGEKEEP_BENCH_ROWS); --full is 50,000.
//   Lookups are ROWS plus ROWS/10 misses; W6 deletes and adds ROWS/5.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/db_vs_sqlite/character_rows.h"
#include "bench/db_vs_sqlite/engine_database.h"
#include "bench/db_vs_sqlite/sqlite_database.h"
#include "bench/support/work_directory.h"
#include "db/external_sort.h"

namespace bench {
namespace {

constexpr std::int64_t kDefaultRows = 500;
constexpr std::int64_t kFullRows = 50000;

struct Sizes {
  std::int64_t rows = 0;
  std::int64_t lookups = 0;
  std::int64_t misses = 0;
  std::int64_t changes = 0;
};

Sizes SizesFor(std::int64_t rows) { return {rows, rows, rows / 10, rows / 5}; }

std::int64_t RowsFromArguments(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--full") == 0) return kFullRows;
  const char* text = argc > 1 ? argv[1] : std::getenv("SAGEKEEP_BENCH_ROWS");
  if (!text) return kDefaultRows;
  char* end = nullptr;
  const long long rows = std::strtoll(text, &end, 10);
  if (*end != '\0' || rows < 10 || rows > 1'000'000) {
    throw std::invalid_argument("rows must be a number from 10 to 1000000");
  }
  return rows;
}

double SecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Piece `block` of `blocks` of the numbers 0 … count - 1: [first, first + size).
struct Slice {
  std::int64_t first = 0;
  std::int64_t size = 0;
};
Slice SliceOf(std::int64_t count, int block, int blocks) {
  const std::int64_t first = count * block / blocks;
  return {first, count * (block + 1) / blocks - first};
}

// Blocks a workload is cut into (or repeated, for work that cannot be cut).
constexpr int kSlices = 8;
constexpr int kRepeats = 5;

struct Timing {
  double first_seconds = 0;
  double second_seconds = 0;
  double median_ratio = 0;  // of first/second over the blocks
};

// Runs `first(block)` and `second(block)` for every block in turn, the one
// that goes first changing from block to block, so that a drift of the
// machine during the run weighs on both alike.
Timing Alternate(int blocks, const std::function<void(int)>& first,
                 const std::function<void(int)>& second) {
  Timing timing;
  std::vector<double> ratios;
  for (int block = 0; block < blocks; ++block) {
    double a = 0, b = 0;
    if (block % 2 == 0) {
      a = SecondsFor([&] { first(block); });
      b = SecondsFor([&] { second(block); });
    } else {
      b = SecondsFor([&] { second(block); });
      a = SecondsFor([&] { first(block); });
    }
    timing.first_seconds += a;
    timing.second_seconds += b;
    ratios.push_back(a / b);
  }
  timing.median_ratio = Median(ratios);
  return timing;
}

class Report {
 public:
  Report() {
    std::printf("%-44s %8s %7s %10s %10s %12s %10s\n", "workload", "count", "blocks", "ours (s)",
                "SQLite (s)", "ours/SQLite", "stack hits");
  }

  // Times `work(database, block)` on both databases in alternating blocks
  // and prints the totals, the median of the blocks' ratios and the share
  // of our page fetches the page stack served.
  void Run(const char* workload, std::int64_t count, int blocks,
           const std::function<void(BenchDatabase&, int)>& work, EngineDatabase& ours,
           BenchDatabase& theirs) {
    const std::uint64_t fetches = ours.page_fetches(), hits = ours.page_hits();
    const Timing timing = Alternate(
        blocks, [&](int block) { work(ours, block); }, [&](int block) { work(theirs, block); });
    const std::uint64_t fetched = ours.page_fetches() - fetches;
    char hit_rate[16] = "-";
    if (fetched > 0) {
      std::snprintf(
          hit_rate, sizeof hit_rate, "%.1f%%",
          100.0 * static_cast<double>(ours.page_hits() - hits) / static_cast<double>(fetched));
    }
    std::printf("%-44s %8lld %7d %10.3f %10.3f %12.2f %10s\n", workload,
                static_cast<long long>(count), blocks, timing.first_seconds, timing.second_seconds,
                timing.median_ratio, hit_rate);
    std::fflush(stdout);
  }

  // Our rebuild against one sequential read of the data file, alternating.
  void RunRebuildAgainstRead(std::int64_t count, EngineDatabase& ours) {
    const Timing timing = Alternate(
        kRepeats, [&](int) { ours.RebuildIndexes(); },
        [&](int) { checksum_ += ours.ReadDataFile(); });
    std::printf("%-44s %8lld %7d %10.3f %10s %12s %10s\n",
                "W4 ours: rebuild / one read of the data", static_cast<long long>(count), kRepeats,
                timing.first_seconds, "", "", "");
    std::printf("%-44s %8s %7s %10.3f %10s %12.2f %10s\n", "   (one sequential read; rebuild/read)",
                "", "", timing.second_seconds, "", timing.median_ratio, "");
    std::fflush(stdout);
  }

  // Records a result that must match on both sides.
  void Expect(const char* what, std::int64_t got, std::int64_t wanted) {
    if (got == wanted) return;
    std::printf("CHECK FAILED: %s gave %lld, expected %lld\n", what, static_cast<long long>(got),
                static_cast<long long>(wanted));
    failed_ = true;
  }

  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
  std::int64_t checksum_ = 0;
};

void PrintPerAdd(const char* mode, const IoCounts& before, const IoCounts& after,
                 std::int64_t adds) {
  std::printf("engine I/O per add, %-10s %6.2f writes %6.2f syncs\n", mode,
              static_cast<double>(after.writes - before.writes) / static_cast<double>(adds),
              static_cast<double>(after.syncs - before.syncs) / static_cast<double>(adds));
}

// Names to look up: random rows, and misses, mixed.
std::vector<std::string> LookupNames(const Sizes& sizes, std::mt19937_64& random) {
  std::vector<std::string> names;
  for (std::int64_t i = 0; i < sizes.lookups; ++i) {
    names.push_back(KeysOfRow(1 + static_cast<std::int64_t>(random() % sizes.rows))[0]);
  }
  for (std::int64_t i = 0; i < sizes.misses; ++i) {
    names.push_back(MissingName(1 + static_cast<std::int64_t>(random() % sizes.rows)));
  }
  std::shuffle(names.begin(), names.end(), random);
  return names;
}

std::vector<std::int64_t> RowsToDelete(const Sizes& sizes, std::mt19937_64& random) {
  std::vector<std::int64_t> rows(static_cast<std::size_t>(sizes.rows));
  std::iota(rows.begin(), rows.end(), 1);
  std::shuffle(rows.begin(), rows.end(), random);
  rows.resize(static_cast<std::size_t>(sizes.changes));
  return rows;
}

// Adds slice `block` of the rows first … first + count - 1.
void AddSlice(BenchDatabase& database, std::int64_t first, std::int64_t count, int block) {
  const Slice slice = SliceOf(count, block, kSlices);
  database.AddRows(first + slice.first, slice.size);
}

bool RunAll(const Sizes& sizes) {
  bench::WorkDirectory directory("sagekeep-db-vs-sqlite");
  std::printf("%lld rows of %zu bytes in %s\n", static_cast<long long>(sizes.rows), kRowSize,
              directory.path().c_str());
  Report report;
  const auto add_all = [&](BenchDatabase& database, int block) {
    AddSlice(database, 1, sizes.rows, block);
  };
  IoCounts durable_before, durable_after;
  {
    EngineDatabase ours("DURABLE", true);
    SqliteDatabase theirs("durable.db", true);
    durable_before = ours.counts();
    report.Run("W1 add, durable (flushes / synchronous=FULL)", sizes.rows, kSlices, add_all, ours,
               theirs);
    durable_after = ours.counts();
  }
  EngineDatabase ours("FAST", false);
  SqliteDatabase theirs("fast.db", false);
  const IoCounts fast_before = ours.counts();
  report.Run("W1 add, no syncs (synchronous=OFF)", sizes.rows, kSlices, add_all, ours, theirs);
  const IoCounts fast_after = ours.counts();

  std::mt19937_64 random(20240601);
  const std::vector<std::string> names = LookupNames(sizes, random);
  std::array<std::int64_t, 2> found{};  // ours, SQLite
  report.Run(
      "W2 lookups by name, with misses", static_cast<std::int64_t>(names.size()), kSlices,
      [&](BenchDatabase& database, int block) {
        const Slice slice = SliceOf(static_cast<std::int64_t>(names.size()), block, kSlices);
        const std::vector<std::string> part(names.begin() + slice.first,
                                            names.begin() + slice.first + slice.size);
        found[&database == &ours ? 0 : 1] += database.LookUpNames(part);
      },
      ours, theirs);
  report.Expect("W2 found (ours)", found[0], sizes.lookups);
  report.Expect("W2 found (SQLite)", found[1], sizes.lookups);
  report.Run(
      "W3 walk of every row in name order", sizes.rows, kRepeats,
      [&](BenchDatabase& database, int) {
        report.Expect("W3 rows", database.WalkInNameOrder(), sizes.rows);
      },
      ours, theirs);
  report.Run(
      "W4 rebuild of the 4 indexes", sizes.rows, kRepeats,
      [&](BenchDatabase& database, int) { database.RebuildIndexes(); }, ours, theirs);
  report.RunRebuildAgainstRead(sizes.rows, ours);
  const std::int64_t sorted = std::min<std::int64_t>(sizes.rows, db::kMaxSortItems);
  report.Run(
      "W5 physical sort by name, durable output", sorted, kRepeats,
      [&](BenchDatabase& database, int) {
        report.Expect("W5 rows", database.SortByName(sorted), sorted);
      },
      ours, theirs);
  const std::vector<std::int64_t> doomed = RowsToDelete(sizes, random);
  report.Run(
      "W6 deletes, then as many adds", sizes.changes, kSlices,
      [&](BenchDatabase& database, int block) {
        const Slice slice = SliceOf(sizes.changes, block, kSlices);
        database.DeleteRows(std::vector<std::int64_t>(doomed.begin() + slice.first,
                                                      doomed.begin() + slice.first + slice.size));
        database.AddRows(sizes.rows + 1 + slice.first, slice.size);
      },
      ours, theirs);
  report.Expect("W6 walk (ours)", ours.WalkInNameOrder(), sizes.rows);
  report.Expect("W6 walk (SQLite)", theirs.WalkInNameOrder(), sizes.rows);

  PrintPerAdd("durable:", durable_before, durable_after, sizes.rows);
  PrintPerAdd("no syncs:", fast_before, fast_after, sizes.rows);
  std::printf(
      "ours/SQLite is the median of the blocks' ratios; blocks alternate between the two\n");
  if (sizes.rows > db::kMaxSortItems) {
    std::printf("W5 sorts the first %d rows: the external sort takes at most that many items\n",
                db::kMaxSortItems);
  }
  return !report.failed();
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  try {
    return bench::RunAll(bench::SizesFor(bench::RowsFromArguments(argc, argv))) ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_db_vs_sqlite: %s\n", error.what());
    return 1;
  }
}
