// The browse over a 50,000-character database: a level search that reads
// every record without a match, and a whole forward listing with its page
// stops.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/browse_program.h"
#include "bench/support/work_directory.h"
#include "browse/browse_search.h"
#include "browse/list_characters.h"
#include "characters/character_record.h"
#include "characters/database.h"
#include "db/engine.h"
#include "opening/screen_open_decisions.h"

namespace {

constexpr int kCharacters = 50000;

// kCharacters live characters of levels 1–20, in a directory of its own that
// is the current one while it lives.
class BenchDatabase {
 public:
  BenchDatabase() {
    opening::OpenDatabase(program.interface, program.engine, program.database, "BENCH.DAT");
    for (int i = 0; i < kCharacters; ++i) {
      characters::CharacterRecord record = characters::NewCharacter();
      record.Name.Assign("Hero " + std::to_string(i));
      record.Race.Assign("Elf");
      record.Class.Assign("Mage");
      record.PCStatus.Assign("NPC");
      record.Level = static_cast<std::uint8_t>(1 + i % 20);
      std::int32_t rec_no = 0;
      db::AddRec(program.engine, program.database.CharacterFile, rec_no,
                 characters::EncodeRecord(record));
    }
    db::FlushFile(program.engine, program.database.CharacterFile);
  }
  ~BenchDatabase() { characters::CloseDatabase(program.engine, program.database); }

  bench::WorkDirectory directory{"browse-bench"};
  bench::BrowseProgram browse;
  bench::HeadlessProgram& program = browse.program;
  sheet::CharacterContext& context = browse.context;
};

BenchDatabase& Database() {
  static BenchDatabase bench;
  return bench;
}

void BM_LevelSearchFullScan(benchmark::State& state) {
  BenchDatabase& bench = Database();
  browse::BrowseState search;
  search.SearchType = 'L';
  search.SearchText = "99";  // no character has it
  search.LevelMode = 'E';
  for (auto _ : state) benchmark::DoNotOptimize(browse::FindFirst(bench.context, search));
  state.counters["records"] = kCharacters;
}
BENCHMARK(BM_LevelSearchFullScan)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WholeForwardListing(benchmark::State& state) {
  BenchDatabase& bench = Database();
  const std::string stops(kCharacters / 19, ' ');
  for (auto _ : state) {
    bench.program.console.Type("f" + stops + "n");
    browse::ListCharacters(bench.context);
  }
  state.counters["records"] = kCharacters;
}
BENCHMARK(BM_WholeForwardListing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
