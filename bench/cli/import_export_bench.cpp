// sagekeep import and export of 50,000 characters beside the sqlite3 shell
// doing the same: `.import` of the CSV into a table with the same four
// indexes (WAL mode), and `sqlite3 -json` / `-csv` of the table. Each
// iteration imports into a new database; the shell runs as a process, so
// its start (a few milliseconds) is in its figures.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/bench_characters.h"
#include "bench/support/work_directory.h"
#include "cli/commands.h"

namespace {

constexpr int kCharacters = 50'000;

struct Files {
  std::filesystem::path directory;
  std::string database, json, csv, sqlite;
};

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

int Shell(const std::string& command) { return std::system(command.c_str()); }

// Prepares the input for all the benchmarks here at the first call: the campaign first, then its
// JSON and CSV exports, which the imports read back. Both importers therefore get the same
// characters. The directory is static so that the files remain after the lambda returns.
const Files& Made() {
  static const Files files = [] {
    static const bench::WorkDirectory work("cli-import-bench");
    Files made{work.path(), (work.path() / "CAMP.DAT").string(),
               (work.path() / "camp.json").string(), (work.path() / "camp.csv").string(),
               (work.path() / "camp.sqlite").string()};
    bench::MakeCampaign(made.database, kCharacters, [](int i, characters::CharacterRecord& record) {
      bench::ShapeHero(i, kCharacters, record);
      // A blank and one digit from 3 to 9, so always two characters: i = 10 gives 3 + 10 % 7 = 6,
      // stored as " 6".
      record.Strength.Assign(" " + std::to_string(3 + i % 7));
      record.CombatXP = characters::Real48::From(i * 0.5);
    });
    std::FILE* sink = std::fopen("/dev/null", "w");
    cli::RunExport({made.database, cli::Format::kJson, made.json}, cli::Output{sink, sink});
    cli::RunExport({made.database, cli::Format::kCsv, made.csv}, cli::Output{sink, sink});
    std::fclose(sink);
    return made;
  }();
  return files;
}

// Removes the data file together with the files that share its stem. A missing one is no error for
// std::filesystem::remove, so this also works before the first import.
void RemoveDatabase(const std::filesystem::path& directory, const std::string& stem) {
  for (const char* extension : {".DAT", ".NDX", ".RDX", ".CDX", ".SDX", ".CHG"}) {
    std::filesystem::remove(directory / (stem + extension));
  }
}

void BM_Import(benchmark::State& state) {
  const Files& files = Made();
  const bool csv = state.range(0) != 0;
  std::FILE* sink = std::fopen("/dev/null", "w");
  for (auto _ : state) {
    // Deleting the previous iteration's database is not part of an import, so the clock stands
    // still meanwhile. Without the deletion, the second iteration would no longer import into a
    // new database.
    state.PauseTiming();
    RemoveDatabase(files.directory, "NEW");
    state.ResumeTiming();
    const cli::ImportOptions options{.database = (files.directory / "NEW").string(),
                                     .input_file = csv ? files.csv : files.json};
    if (cli::RunImport(options, cli::Output{sink, sink}) != 0) state.SkipWithError("import failed");
  }
  std::fclose(sink);
  state.SetItemsProcessed(state.iterations() * kCharacters);
  state.SetLabel(csv ? "csv" : "json");
}
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SqliteImport(benchmark::State& state) {
  const Files& files = Made();
  for (auto _ : state) {
    state.PauseTiming();
    // In WAL mode SQLite may keep -wal and -shm files beside the database. They belong to the
    // deleted file and must not be left for the new one. With the old database still there, the
    // CREATE INDEX statements would fail on names already in use.
    std::filesystem::remove(files.sqlite);
    std::filesystem::remove(files.sqlite + "-wal");
    std::filesystem::remove(files.sqlite + "-shm");
    state.ResumeTiming();
    // .import makes the table from the header; the indexes are then built
    // as ours are kept: on name, race, class and status.
    const std::string script = "PRAGMA journal_mode=WAL;\n.mode csv\n.import " + Quoted(files.csv) +
                               " c\nCREATE UNIQUE INDEX n ON c(name);\nCREATE INDEX r ON c(race);\n"
                               "CREATE INDEX k ON c(class);\nCREATE INDEX s ON c(pc_status);\n";
    if (Shell("printf '%s' " + Quoted(script) + " | sqlite3 " + Quoted(files.sqlite) +
              " > /dev/null") != 0) {
      state.SkipWithError("sqlite3 failed (is the sqlite3 package installed?)");
    }
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_SqliteImport)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();  // the time is the shell's

void BM_Export(benchmark::State& state) {
  const Files& files = Made();
  // Both streams of Output get this sink, so the figure holds the work of the export without the
  // cost of storing its result.
  std::FILE* sink = std::fopen("/dev/null", "w");
  const cli::ExportOptions options{
      .database = files.database,
      .format = state.range(0) ? cli::Format::kCsv : cli::Format::kJson,
      .output_file = ""};
  for (auto _ : state) {
    if (cli::RunExport(options, cli::Output{sink, sink}) != 0) state.SkipWithError("export failed");
  }
  std::fclose(sink);
  state.SetItemsProcessed(state.iterations() * kCharacters);
  state.SetLabel(state.range(0) ? "csv" : "json");
}
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SqliteExport(benchmark::State& state) {
  const Files& files = Made();
  // BM_SqliteImport leaves its last database behind, and that one is used when it ran earlier.
  // When this benchmark is run by itself, the table is made here from the CSV, outside the timing
  // loop and without indexes.
  if (!std::filesystem::exists(files.sqlite)) {
    Shell("printf '.mode csv\\n.import " + files.csv + " c\\n' | sqlite3 " + Quoted(files.sqlite));
  }
  // The sqlite3 shell leaves the column names out of CSV unless it is told to print them. With
  // -json they are part of every object anyway.
  const std::string mode = state.range(0) ? "-csv -header" : "-json";
  for (auto _ : state) {
    if (Shell("sqlite3 " + mode + " " + Quoted(files.sqlite) +
              " 'SELECT * FROM c ORDER BY name' > /dev/null") != 0) {
      state.SkipWithError("sqlite3 failed");
    }
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
  state.SetLabel(state.range(0) ? "csv" : "json");
}
// The work is done in a child process, whose CPU time is not counted as this one's, so elapsed
// time is measured instead.
BENCHMARK(BM_SqliteExport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
