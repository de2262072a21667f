/*
 * Makes a character database of a given size through the program's own store, for benchmarks that
 * need one to work on. MakeCampaign opens the database, has the shape callback fill in a new
 * character for each index, adds it, then flushes and closes. ShapeHero has the signature of such
 * a callback once its count is bound.
 */
#include "bench/support/bench_characters.h"

#include <stdexcept>

#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/open_policy.h"
#include "db/engine.h"
#include "os/posix_file_system.h"

namespace bench {
namespace {

// A new database asks nothing.
class NoQuestions : public characters::OpenDecisions {
 public:
  bool Agree(const characters::OpenReport&) override { return false; }
  void Tell(const characters::OpenReport&) override {}
};

}  // namespace

void ShapeHero(int i, int count, characters::CharacterRecord& record) {
  // Since 7919 is prime, the numbers are all different unless count is a multiple of it, and they
  // come out of order: a count of 1000 gives 0, 919, 838, 757. The product is an int, which holds
  // for i up to 271181, and count must not be 0.
  record.Name.Assign("Hero " + std::to_string(i * 7919 % count));
  record.Race.Assign(i % 3 ? "Elf" : "Dwarf");
  record.Class.Assign(i % 5 ? "Fighter" : "Mage");
  record.Level = static_cast<std::uint8_t>(i % 20);
  record.Gear[0].Assign("Rope, 50'");
}

void MakeCampaign(const std::string& data_file, int count,
                  const std::function<void(int, characters::CharacterRecord&)>& shape) {
  os::PosixFileSystem files;
  db::Engine engine(files);
  // Throws in place of ending the process, so the caller learns of an engine failure as an
  // exception.
  engine.ExitProgram = [](int) { throw std::runtime_error("the benchmark's database failed"); };
  db::StartEngine(engine);
  characters::Database database;
  NoQuestions none;
  if (!characters::OpenDatabase(engine, database, data_file, none)) {
    throw std::runtime_error(data_file + ": cannot be made");
  }
  characters::CharacterStore store(engine, database);
  for (int i = 0; i < count; ++i) {
    characters::CharacterRecord record = characters::NewCharacter();
    shape(i, record);
    store.Add(record);
  }
  store.Flush();
  characters::CloseDatabase(engine, database);
}

}  // namespace bench
