// Runs the same work on the program's database engine and on SQLite, on real
// files in a fresh temporary directory, and prints both times and their
// ratio for each workload, with the writes and syncs per add of the engine.
//
// Usage: bench_db_vs_sqlite [ROWS | --full]
//   ROWS rows (default 500, or $SAGEKEEP_BENCH_ROWS); --full is 50,000.
//   Lookups are ROWS plus ROWS/10 misses; W6 deletes and adds ROWS/5.
#include <unistd.h>

#include <algorithm>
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

// A new temporary directory that is the current directory while it lives.
class WorkDirectory {
 public:
  WorkDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sagekeep-db-vs-sqlite-XXXXXX");
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~WorkDirectory() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

double SecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Report {
 public:
  Report() {
    std::printf("%-44s %8s %11s %11s %12s\n", "workload", "count", "ours (s)", "SQLite (s)",
                "ours/SQLite");
  }

  // Times `work` on both databases and prints the line.
  void Run(const char* workload, std::int64_t count,
           const std::function<void(BenchDatabase&)>& work, BenchDatabase& ours,
           BenchDatabase& theirs) {
    const double ours_seconds = SecondsFor([&] { work(ours); });
    const double their_seconds = SecondsFor([&] { work(theirs); });
    std::printf("%-44s %8lld %11.3f %11.3f %12.2f\n", workload, static_cast<long long>(count),
                ours_seconds, their_seconds, ours_seconds / their_seconds);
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

bool RunAll(const Sizes& sizes) {
  WorkDirectory directory;
  std::printf("%lld rows of %zu bytes in %s\n", static_cast<long long>(sizes.rows), kRowSize,
              directory.path().c_str());
  Report report;
  const auto add_all = [&](BenchDatabase& database) { database.AddRows(1, sizes.rows); };
  IoCounts durable_before, durable_after;
  {
    EngineDatabase ours("DURABLE", true);
    SqliteDatabase theirs("durable.db", true);
    durable_before = ours.counts();
    report.Run("W1 add, durable (flushes / synchronous=FULL)", sizes.rows, add_all, ours, theirs);
    durable_after = ours.counts();
  }
  EngineDatabase ours("FAST", false);
  SqliteDatabase theirs("fast.db", false);
  const IoCounts fast_before = ours.counts();
  report.Run("W1 add, no syncs (synchronous=OFF)", sizes.rows, add_all, ours, theirs);
  const IoCounts fast_after = ours.counts();

  std::mt19937_64 random(20240601);
  const std::vector<std::string> names = LookupNames(sizes, random);
  report.Run(
      "W2 lookups by name, with misses", static_cast<std::int64_t>(names.size()),
      [&](BenchDatabase& database) {
        report.Expect("W2 found", database.LookUpNames(names), sizes.lookups);
      },
      ours, theirs);
  report.Run(
      "W3 walk of every row in name order", sizes.rows,
      [&](BenchDatabase& database) {
        report.Expect("W3 rows", database.WalkInNameOrder(), sizes.rows);
      },
      ours, theirs);
  report.Run(
      "W4 rebuild of the 4 indexes", sizes.rows,
      [&](BenchDatabase& database) { database.RebuildIndexes(); }, ours, theirs);
  const std::int64_t sorted = std::min<std::int64_t>(sizes.rows, db::kMaxSortItems);
  report.Run(
      "W5 physical sort by name (external sort)", sorted,
      [&](BenchDatabase& database) {
        report.Expect("W5 rows", database.SortByName(sorted), sorted);
      },
      ours, theirs);
  const std::vector<std::int64_t> doomed = RowsToDelete(sizes, random);
  report.Run(
      "W6 deletes, then as many adds", sizes.changes,
      [&](BenchDatabase& database) {
        database.DeleteRows(doomed);
        database.AddRows(sizes.rows + 1, sizes.changes);
        report.Expect("W6 walk", database.WalkInNameOrder(), sizes.rows);
      },
      ours, theirs);

  PrintPerAdd("durable:", durable_before, durable_after, sizes.rows);
  PrintPerAdd("no syncs:", fast_before, fast_after, sizes.rows);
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
