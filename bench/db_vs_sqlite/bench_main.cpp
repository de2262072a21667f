// Runs the same work on the program's database engine and on SQLite at its
// best (WAL mode), with SQLite in rollback journal mode beside for the
// record, on real files in a fresh temporary directory. Each workload is
// cut into blocks (or repeated) that rotate between the sides, and prints
// the total times, the median of the blocks' ratios, the syncs per
// operation on each side and the page stack's hit rate; then our rebuild
// against one sequential read of the data file, the operations a referee
// waits for against their SQLite counterparts, and the writes and syncs
// per add of the engine.
//
// Usage: bench_db_vs_sqlite [ROWS | --full]
//   ROWS rows (default 500, or $SAGEKEEP_BENCH_ROWS); --full is 50,000.
//   Lookups are ROWS plus ROWS/10 misses; W6 deletes and adds ROWS/5.
//   SAGEKEEP_BENCH_SKIP_DURABLE=1 leaves out the durable adds (minutes at
//   50,000 rows: the rollback journal syncs four times per add).
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/db_vs_sqlite/character_rows.h"
#include "bench/db_vs_sqlite/engine_database.h"
#include "bench/db_vs_sqlite/referee_database.h"
#include "bench/db_vs_sqlite/sqlite_database.h"
#include "bench/db_vs_sqlite/sync_counting_vfs.h"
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

// One side of a comparison: its work on block `block`, and its syncs so far.
struct Side {
  std::function<void(int)> work;
  std::function<std::int64_t()> syncs;
};

struct SideTiming {
  double seconds = 0;
  std::int64_t syncs = 0;
  std::vector<double> block_seconds;
};

// Runs every side on every block, the side that goes first rotating from
// block to block, so that a drift of the machine during the run weighs on
// all alike.
std::vector<SideTiming> Alternate(int blocks, const std::vector<Side>& sides) {
  std::vector<SideTiming> timings(sides.size());
  for (int block = 0; block < blocks; ++block) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
      const std::size_t side = (static_cast<std::size_t>(block) + i) % sides.size();
      const std::int64_t syncs = sides[side].syncs();
      const double seconds = SecondsFor([&] { sides[side].work(block); });
      timings[side].seconds += seconds;
      timings[side].syncs += sides[side].syncs() - syncs;
      timings[side].block_seconds.push_back(seconds);
    }
  }
  return timings;
}

// The median over the blocks of a's time over b's.
double MedianRatio(const SideTiming& a, const SideTiming& b) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < a.block_seconds.size(); ++i) {
    ratios.push_back(a.block_seconds[i] / b.block_seconds[i]);
  }
  return Median(ratios);
}

std::string SyncsPer(const SideTiming& timing, std::int64_t count) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f",
                static_cast<double>(timing.syncs) / static_cast<double>(count));
  return text;
}

std::int64_t NoSyncs() { return 0; }

class Report {
 public:
  Report() {
    std::printf("%-44s %7s %6s %9s %9s %8s %6s %6s %9s %8s %7s\n", "workload", "count", "blocks",
                "ours (s)", "WAL (s)", "ours/WAL", "syncs", "WAL", "rollback", "ours/rb", "hits");
  }

  // Times `work(database, block)` on our database and on SQLite in WAL and
  // in rollback journal mode, and prints the totals, the medians of the
  // blocks' ratios, the syncs per operation (ours, WAL) and the share of our
  // page fetches the page stack served.
  // `operations` is what the syncs are counted per: the changes or lookups
  // of a workload cut into slices, the blocks of one that is repeated.
  void Run(const char* workload, std::int64_t count, int blocks, std::int64_t operations,
           const std::function<void(BenchDatabase&, int)>& work, EngineDatabase& ours,
           BenchDatabase& wal, BenchDatabase& rollback) {
    const std::uint64_t fetches = ours.page_fetches(), hits = ours.page_hits();
    const std::vector<SideTiming> t = Alternate(
        blocks, {{[&](int block) { work(ours, block); }, [&] { return ours.counts().syncs; }},
                 {[&](int block) { work(wal, block); }, SqliteSyncs},
                 {[&](int block) { work(rollback, block); }, SqliteSyncs}});
    const std::uint64_t fetched = ours.page_fetches() - fetches;
    char hit_rate[16] = "-";
    if (fetched > 0) {
      std::snprintf(
          hit_rate, sizeof hit_rate, "%.1f%%",
          100.0 * static_cast<double>(ours.page_hits() - hits) / static_cast<double>(fetched));
    }
    std::printf("%-44s %7lld %6d %9.3f %9.3f %8.2f %6s %6s %9.3f %8.2f %7s\n", workload,
                static_cast<long long>(count), blocks, t[0].seconds, t[1].seconds,
                MedianRatio(t[0], t[1]), SyncsPer(t[0], operations).c_str(),
                SyncsPer(t[1], operations).c_str(), t[2].seconds, MedianRatio(t[0], t[2]),
                hit_rate);
    std::fflush(stdout);
  }

  // Times ours against theirs (one operation per block, repeated) and prints
  // the totals and the median ratio in the WAL columns.
  void RunPair(const char* workload, std::int64_t count, const Side& ours, const Side& theirs) {
    const std::vector<SideTiming> t = Alternate(kRepeats, {ours, theirs});
    std::printf("%-44s %7lld %6d %9.3f %9.3f %8.2f %6s %6s\n", workload,
                static_cast<long long>(count), kRepeats, t[0].seconds, t[1].seconds,
                MedianRatio(t[0], t[1]), SyncsPer(t[0], kRepeats).c_str(),
                SyncsPer(t[1], kRepeats).c_str());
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

// Adds slice `block` of the rows first … first + count - 1.
void AddSlice(BenchDatabase& database, std::int64_t first, std::int64_t count, int block) {
  const Slice slice = SliceOf(count, block, kSlices);
  database.AddRows(first + slice.first, slice.size);
}

// The operations a referee waits for, against their SQLite counterparts.
void RunRefereeRows(const Sizes& sizes, Report& report) {
  RefereeDatabase camp(sizes.rows);
  const auto side = [](std::function<void()> work) {
    return Side{[work](int) { work(); }, NoSyncs};
  };
  camp.OpenBrowse();
  report.RunPair(
      "L level search / unindexed level >= ?", sizes.rows,
      side([&] { report.Expect("level search (ours)", camp.SearchLevel(), false); }),
      {[&](int) { report.Expect("level scan (SQLite)", camp.ScanLevelInSqlite(), false); },
       SqliteSyncs});
  camp.CloseBrowse();
  report.RunPair(
      "C check / PRAGMA integrity_check", sizes.rows,
      side([&] { report.Expect("check (ours)", camp.Check(), true); }),
      {[&](int) { report.Expect("integrity_check", camp.IntegrityCheckInSqlite(), true); },
       SqliteSyncs});
  report.RunPair("A agreement check / one read of the data", sizes.rows,
                 side([&] { report.Expect("check (ours)", camp.Check(), true); }),
                 side([&] { report.Expect("data read", camp.ReadDataFile(), sizes.rows); }));
  report.RunPair("R sagekeep rebuild / REINDEX", sizes.rows,
                 side([&] { report.Expect("rebuild (ours)", camp.RebuildCommand(), true); }),
                 {[&](int) { camp.ReindexInSqlite(); }, SqliteSyncs});
  std::printf(
      "(the referee rows' own syncs are not counted: the commands open their files "
      "themselves; the W4 row counts the rebuild's)\n");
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
  const bool skip_durable = std::getenv("SAGEKEEP_BENCH_SKIP_DURABLE") != nullptr;
  if (!skip_durable) {
    EngineDatabase ours("DURABLE", true);
    SqliteDatabase wal("durable.db", true, Journal::kWal);
    SqliteDatabase rollback("durable-rb.db", true, Journal::kRollback);
    durable_before = ours.counts();
    report.Run("W1 add, durable (flushes / synchronous=FULL)", sizes.rows, kSlices, sizes.rows,
               add_all, ours, wal, rollback);
    durable_after = ours.counts();
  }
  EngineDatabase ours("FAST", false);
  SqliteDatabase wal("fast.db", false, Journal::kWal);
  SqliteDatabase rollback("fast-rb.db", false, Journal::kRollback);
  const IoCounts fast_before = ours.counts();
  report.Run("W1 add, no syncs (synchronous=OFF)", sizes.rows, kSlices, sizes.rows, add_all, ours,
             wal, rollback);
  const IoCounts fast_after = ours.counts();

  std::mt19937_64 random(20240601);
  const std::vector<std::string> names = LookupNames(sizes, random);
  std::map<const BenchDatabase*, std::int64_t> found;
  report.Run(
      "W2 lookups by name, with misses", static_cast<std::int64_t>(names.size()), kSlices,
      static_cast<std::int64_t>(names.size()),
      [&](BenchDatabase& database, int block) {
        const Slice slice = SliceOf(static_cast<std::int64_t>(names.size()), block, kSlices);
        const std::vector<std::string> part(names.begin() + slice.first,
                                            names.begin() + slice.first + slice.size);
        found[&database] += database.LookUpNames(part);
      },
      ours, wal, rollback);
  for (const auto& [database, count] : found) report.Expect("W2 found", count, sizes.lookups);
  report.Run(
      "W3 walk of every row in name order", sizes.rows, kRepeats, kRepeats,
      [&](BenchDatabase& database, int) {
        report.Expect("W3 rows", database.WalkInNameOrder(), sizes.rows);
      },
      ours, wal, rollback);
  report.Run(
      "W4 rebuild of the 4 indexes / REINDEX", sizes.rows, kRepeats, kRepeats,
      [&](BenchDatabase& database, int) { database.RebuildIndexes(); }, ours, wal, rollback);
  report.RunPair("W4 ours: rebuild / one read of the data", sizes.rows,
                 {[&](int) { ours.RebuildIndexes(); }, [&] { return ours.counts().syncs; }},
                 {[&](int) { report.Expect("W4 read", ours.ReadDataFile() > 0, true); }, NoSyncs});
  const std::int64_t sorted = std::min<std::int64_t>(sizes.rows, db::kMaxSortItems);
  report.Run(
      "W5 physical sort by name, durable output", sorted, kRepeats, kRepeats,
      [&](BenchDatabase& database, int) {
        report.Expect("W5 rows", database.SortByName(sorted), sorted);
      },
      ours, wal, rollback);
  const std::vector<std::int64_t> doomed = RowsToDelete(sizes, random);
  report.Run(
      "W6 deletes, then as many adds", sizes.changes, kSlices, 2 * sizes.changes,
      [&](BenchDatabase& database, int block) {
        const Slice slice = SliceOf(sizes.changes, block, kSlices);
        database.DeleteRows(std::vector<std::int64_t>(doomed.begin() + slice.first,
                                                      doomed.begin() + slice.first + slice.size));
        database.AddRows(sizes.rows + 1 + slice.first, slice.size);
      },
      ours, wal, rollback);
  for (BenchDatabase* database : std::initializer_list<BenchDatabase*>{&ours, &wal, &rollback}) {
    report.Expect("W6 walk", database->WalkInNameOrder(), sizes.rows);
  }
  RunRefereeRows(sizes, report);

  if (!skip_durable) PrintPerAdd("durable:", durable_before, durable_after, sizes.rows);
  PrintPerAdd("no syncs:", fast_before, fast_after, sizes.rows);
  std::printf(
      "ours/WAL and ours/rb are medians of the blocks' ratios against SQLite in WAL and in\n"
      "rollback journal mode; blocks rotate between the sides; syncs are per operation\n"
      "(file and directory syncs; SQLite's counted by a VFS that wraps its default one)\n");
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
