// Rebuilding the four indexes of a 50,000-character database, against one
// sequential read of the same data file through the engine.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/support/headless_program.h"
#include "bench/support/work_directory.h"
#include "characters/character_record.h"
#include "characters/database.h"
#include "characters/rebuild_indexes.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "opening/index_rebuild.h"
#include "opening/screen_open_decisions.h"

namespace {

constexpr int kCharacters = 50000;

// A database of kCharacters live characters with distinct names in random
// order, in a directory of its own that is the current one while it lives.
class BenchDatabase {
 public:
  // The name is relative, so the file lands in `directory`, which is the current one by now.
  BenchDatabase() {
    opening::OpenDatabase(program.interface, program.engine, program.database, "BENCH.DAT");
    Fill();
  }
  ~BenchDatabase() { characters::CloseDatabase(program.engine, program.database); }

  // Declared before `program` so that it is made first and removed last, after the program that
  // has files open in it.
  bench::WorkDirectory directory{"rebuild-bench"};
  bench::HeadlessProgram program;

 private:
  void Fill() {
    db::Engine& engine = program.engine;
    characters::Database& database = program.database;
    const char* races[] = {"Human", "Elf", "Dwarf", "Halfling", "Gnome", "Half-elf", "Half-orc"};
    const char* classes[] = {"Fighter", "Mage", "Cleric", "Thief", "Ranger", "Paladin", "Druid"};
    // The fixed seed gives the same names and the same mix of races and classes in every run,
    // which keeps the figures comparable.
    std::mt19937 generator(42);
    for (int i = 0; i < kCharacters; ++i) {
      characters::CharacterRecord record = characters::NewCharacter();
      std::string name(12, 'a');
      for (char& c : name) c = static_cast<char>('a' + generator() % 26);
      // The number makes the name distinct even if the 12 random letters come up twice, while the
      // letters in front keep the names out of sorted order.
      record.Name.Assign(name + std::to_string(i));
      record.Race.Assign(races[generator() % 7]);
      record.Class.Assign(classes[generator() % 7]);
      record.PCStatus.Assign(generator() % 4 == 0 ? "PC" : "NPC");
      std::int32_t rec_no = 0;
      // Stores the record in the data file without adding keys; those are left to RebuildIndexes.
      db::AddRec(engine, database.CharacterFile, rec_no, characters::EncodeRecord(record));
    }
    db::FlushFile(engine, database.CharacterFile);
  }
};

// Filled at the first call and then shared by both benchmarks. They call it before their timing
// loops, so the filling is not measured.
BenchDatabase& Database() {
  static BenchDatabase bench;
  return bench;
}

void BM_RebuildIndexes(benchmark::State& state) {
  BenchDatabase& bench = Database();
  for (auto _ : state) {
    opening::RebuildIndexes(bench.program.interface, bench.program.engine, bench.program.database);
  }
  state.counters["records"] = kCharacters;
}
BENCHMARK(BM_RebuildIndexes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SequentialRead(benchmark::State& state) {
  BenchDatabase& bench = Database();
  for (auto _ : state) {
    // Visits the data file from record 1 without decoding anything. DoNotOptimize gives the
    // callback a visible use of the bytes, so that the compiler cannot treat it as empty.
    db::ScanRecords(bench.program.engine, bench.program.database.CharacterFile, 1,
                    [](std::int32_t, std::span<const std::uint8_t> bytes) {
                      benchmark::DoNotOptimize(bytes.data());
                    });
  }
  state.counters["records"] = kCharacters;
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
