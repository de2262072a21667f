// sagekeep check and export on a database of 50,000 characters.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/bench_characters.h"
#include "bench/support/work_directory.h"
#include "characters/database_check.h"
#include "cli/commands.h"
#include "os/posix_file_system.h"

namespace {

constexpr int kCharacters = 50'000;

// The database, made once for every benchmark of the run.
const std::string& Database() {
  // The directory is static too, because the files must outlast the lambda that makes them. Its
  // construction finishes before that of `name`, so it is destroyed after it, at the end of the
  // run.
  static const std::string name = [] {
    static const bench::WorkDirectory directory("cli-bench");
    const std::string data_file = (directory.path() / "CAMP.DAT").string();
    bench::MakeCampaign(data_file, kCharacters, [](int i, characters::CharacterRecord& record) {
      bench::ShapeHero(i, kCharacters, record);
      // Every odd i gives a fraction, 1.5 for i = 3 for example, so the values are not all whole
      // numbers.
      record.CombatXP = characters::Real48::From(i * 0.5);
    });
    return data_file;
  }();
  return name;
}

void BM_Check(benchmark::State& state) {
  const std::string& name = Database();
  for (auto _ : state) {
    // Made anew in each iteration, so no state held in this object carries over from one check to
    // the next.
    os::PosixFileSystem files;
    const characters::CheckReport report = characters::CheckDatabase(files, name);
    // A check that finds faults would make the timing meaningless, so it is reported as an error.
    if (!report.Sound()) state.SkipWithError("the database is not sound");
    benchmark::DoNotOptimize(report.characters);
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_Check)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
  const std::string& name = Database();
  // Discards what is written, which keeps the speed of a disk or terminal out of the figure.
  std::FILE* sink = std::fopen("/dev/null", "w");
  const cli::ExportOptions options{
      .database = name,
      .format = state.range(0) ? cli::Format::kCsv : cli::Format::kJson,
      .output_file = ""};
  for (auto _ : state) {
    if (cli::RunExport(options, cli::Output{sink, sink}) != 0) state.SkipWithError("export failed");
  }
  std::fclose(sink);
  state.SetItemsProcessed(state.iterations() * kCharacters);
  state.SetLabel(state.range(0) ? "csv" : "json");
}
// Argument 0 measures JSON and 1 measures CSV, as the label set at the end of BM_Export shows.
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
