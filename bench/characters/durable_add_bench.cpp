// The cost of one durable add on real files: a character stored with its
// four keys and the database flushed to the disk, as " Add a Character "
// does it, on a database that already holds a few hundred characters.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/headless_program.h"
#include "bench/support/work_directory.h"
#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "opening/screen_open_decisions.h"

namespace {

void BM_DurableAdd(benchmark::State& state) {
  bench::WorkDirectory directory("durable-add-bench");
  bench::HeadlessProgram program;
  characters::Database& database = program.database;
  opening::OpenDatabase(program.interface, program.engine, database, "BENCH.DAT");
  characters::CharacterStore store(program.engine, database);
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
  characters::CloseDatabase(program.engine, database);
}
BENCHMARK(BM_DurableAdd)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
