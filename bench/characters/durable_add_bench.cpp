// The cost of one durable add on real files: a character stored with its
// four keys and the database flushed to the disk, as " Add a Character "
// does it, on a database that already holds a few hundred characters.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "db/engine.h"
#include "os/clock.h"
#include "os/posix_file_system.h"
#include "ui/headless_console.h"
#include "ui/random_source.h"
#include "ui/sound.h"
#include "ui/terminal.h"

namespace {

namespace fs = std::filesystem;

void BM_DurableAdd(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "durable-add-bench-XXXXXX").string();
  const fs::path directory = mkdtemp(pattern.data());
  const fs::path previous = fs::current_path();
  fs::current_path(directory);
  {
    os::PosixFileSystem files;
    db::Engine engine{files};
    ui::HeadlessConsole console;
    os::ManualClock clock;
    ui::SilentSound sound;
    ui::RandomSource random{1};
    ui::Terminal terminal{console, clock, sound, random};
    characters::Database database;
    db::StartEngine(engine);
    characters::OpenDatabase(terminal, engine, database, "BENCH.DAT");
    characters::CharacterStore store(engine, database);
    characters::CharacterRecord record = characters::NewCharacter();
    record.Race.Assign("Elf");
    record.Class.Assign("Ranger");
    record.PCStatus.Assign("NPC");
    int serial = 0;
    for (; serial < 300; ++serial) {
      record.Name.Assign("Warden " + std::to_string(serial));
      store.Add(record);
    }
    store.Flush();
    for (auto _ : state) {
      record.Name.Assign("Warden " + std::to_string(serial++));
      store.Add(record);
      store.Flush();
    }
    characters::CloseDatabase(engine, database);
  }
  fs::current_path(previous);
  fs::remove_all(directory);
}
BENCHMARK(BM_DurableAdd)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
