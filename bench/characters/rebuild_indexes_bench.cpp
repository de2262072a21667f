// Rebuilding the four indexes of a 50,000-character database, against one
// sequential read of the same data file through the engine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "characters/character_record.h"
#include "characters/database.h"
#include "characters/rebuild_indexes.h"
#include "db/data_file.h"
#include "db/engine.h"
#include "os/clock.h"
#include "os/posix_file_system.h"
#include "ui/headless_console.h"
#include "ui/random_source.h"
#include "ui/sound.h"
#include "ui/terminal.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCharacters = 50000;

// A database of kCharacters live characters with distinct names in random
// order, in a directory of its own that is the current one while it lives.
class BenchDatabase {
 public:
  BenchDatabase() {
    std::string pattern = (fs::temp_directory_path() / "rebuild-bench-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    previous_ = fs::current_path();
    fs::current_path(directory_);
    db::StartEngine(engine);
    characters::OpenDatabase(terminal, engine, database, "BENCH.DAT");
    Fill();
  }
  ~BenchDatabase() {
    characters::CloseDatabase(engine, database);
    fs::current_path(previous_);
    fs::remove_all(directory_);
  }

  os::PosixFileSystem files;
  db::Engine engine{files};
  ui::HeadlessConsole console;
  os::ManualClock clock;
  ui::SilentSound sound;
  ui::RandomSource random{1};
  ui::Terminal terminal{console, clock, sound, random};
  characters::Database database;

 private:
  void Fill() {
    const char* races[] = {"Human", "Elf", "Dwarf", "Halfling", "Gnome", "Half-elf", "Half-orc"};
    const char* classes[] = {"Fighter", "Mage", "Cleric", "Thief", "Ranger", "Paladin", "Druid"};
    std::mt19937 generator(42);
    for (int i = 0; i < kCharacters; ++i) {
      characters::CharacterRecord record = characters::NewCharacter();
      std::string name(12, 'a');
      for (char& c : name) c = static_cast<char>('a' + generator() % 26);
      record.Name.Assign(name + std::to_string(i));
      record.Race.Assign(races[generator() % 7]);
      record.Class.Assign(classes[generator() % 7]);
      record.PCStatus.Assign(generator() % 4 == 0 ? "PC" : "NPC");
      std::int32_t rec_no = 0;
      db::AddRec(engine, database.CharacterFile, rec_no, characters::EncodeRecord(record));
    }
    db::FlushFile(engine, database.CharacterFile);
  }

  fs::path directory_;
  fs::path previous_;
};

BenchDatabase& Database() {
  static BenchDatabase bench;
  return bench;
}

void BM_RebuildIndexes(benchmark::State& state) {
  BenchDatabase& bench = Database();
  for (auto _ : state) {
    characters::RebuildIndexes(bench.terminal, bench.engine, bench.database);
  }
  state.counters["records"] = kCharacters;
}
BENCHMARK(BM_RebuildIndexes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SequentialRead(benchmark::State& state) {
  BenchDatabase& bench = Database();
  for (auto _ : state) {
    db::ScanRecords(bench.engine, bench.database.CharacterFile, 1,
                    [](std::int32_t, std::span<const std::uint8_t> bytes) {
                      benchmark::DoNotOptimize(bytes.data());
                    });
  }
  state.counters["records"] = kCharacters;
}
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
