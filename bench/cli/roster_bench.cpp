// sagekeep list and print on a database of 1,000 characters: the roster as
// text, and every sheet as a 2,000-page PDF.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/support/bench_characters.h"
#include "bench/support/work_directory.h"
#include "cli/roster_commands.h"

namespace {

constexpr int kCharacters = 1'000;

// The function-local static creates the directory on the first call and hands the same one to both
// the database and the PDF.
const bench::WorkDirectory& Directory() {
  static const bench::WorkDirectory directory("roster-bench");
  return directory;
}

// The database, made once for every benchmark of the run.
const std::string& Database() {
  static const std::string name = [] {
    const std::string data_file = (Directory().path() / "CAMP.DAT").string();
    // The callback shapes record i before it is stored. ShapeHero goes first, because the lines
    // after it overwrite the race and gear it may have set.
    bench::MakeCampaign(data_file, kCharacters, [](int i, characters::CharacterRecord& record) {
      bench::ShapeHero(i, kCharacters, record);
      // Indices 0, 3, 6 and so on get a byte above 0x7F, so 334 of the 1,000 races are not plain
      // ASCII.
      if (i % 3 == 0) record.Race.Assign("Dwarf \x82");
      for (int g = 0; g < characters::kGearLines; ++g) record.Gear[g].Assign("Rope, 50'");
    });
    return data_file;
  }();
  return name;
}

void BM_List(benchmark::State& state) {
  // Fetched before the timed loop; otherwise the first iteration would also pay for making the
  // database.
  const std::string& name = Database();
  std::FILE* sink = std::fopen("/dev/null", "w");
  cli::ListOptions options;
  options.database = name;
  options.order = cli::ListOrder::kLevel;
  for (auto _ : state) {
    if (cli::RunList(options, cli::Output{sink, sink}) != cli::kStatusSuccess) {
      state.SkipWithError("list failed");
    }
  }
  std::fclose(sink);
  // Counts characters, not runs: 5 iterations report 5,000 items.
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_List)->Unit(benchmark::kMillisecond);

void BM_PrintPdf(benchmark::State& state) {
  const std::string& name = Database();
  std::FILE* sink = std::fopen("/dev/null", "w");
  cli::PrintOptions options;
  options.database = name;
  options.output_file = (Directory().path() / "party.pdf").string();
  for (auto _ : state) {
    if (cli::RunPrint(options, cli::Output{sink, sink}) != cli::kStatusSuccess) {
      state.SkipWithError("print failed");
    }
  }
  std::fclose(sink);
  state.SetItemsProcessed(state.iterations() * kCharacters);
  // Read after the loop, since the size comes from the PDF that the run left on disk.
  state.counters["bytes"] =
      static_cast<double>(std::filesystem::file_size(Directory().path() / "party.pdf"));
}
// Iterations(1) fixes the run at a single print of the whole roster instead of letting the library
// choose a count.
BENCHMARK(BM_PrintPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
