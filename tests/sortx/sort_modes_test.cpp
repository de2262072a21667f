// On the real file system: a sort makes its new data file and index files in
// place of the old ones with their modes, so a campaign kept private stays
// private.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/open_policy.h"
#include "db/engine.h"
#include "os/posix_file_system.h"
#include "sortx/database_sort.h"
#include "tests/support/interface_fixture.h"
#include "tests/support/temp_directory.h"

namespace sortx::testing {
namespace {

// Answers yes to every question and drops every notice, so the database can be opened and created
// here without a terminal.
class Quiet : public characters::OpenDecisions {
 public:
  bool Agree(const characters::OpenReport&) override { return true; }
  void Tell(const characters::OpenReport&) override {}
};

// Masks off the file type and keeps the nine permission bits, so a regular file of mode 100640
// octal gives 0640.
mode_t Mode(const char* name) {
  struct stat info {};
  stat(name, &info);
  return info.st_mode & 0777;
}

TEST(SortModes, TheSortedFilesKeepTheModesOfTheOnesTheyReplace) {
  // The file names below are relative, so this must come before anything that touches them.
  os::testing::TempWorkingDirectory here;
  os::PosixFileSystem files;
  db::Engine engine(files);
  // An exit becomes an exception, so a fatal engine error fails this test instead of ending the
  // whole test process.
  engine.ExitProgram = [](int) { throw std::runtime_error("the program ended"); };
  engine.AvailableMemory = [] { return std::uint64_t{1} << 30; };
  db::StartEngine(engine);
  {
    characters::Database database;
    Quiet quiet;
    ASSERT_TRUE(characters::OpenDatabase(engine, database, "CAMP.DAT", quiet));
    characters::CharacterStore store(engine, database);
    for (const char* name : {"Zed", "Abe", "Mara"}) {
      characters::CharacterRecord record = characters::NewCharacter();
      record.Name.Assign(name);
      store.Add(record);
    }
    store.Flush();
    characters::CloseDatabase(engine, database);
  }
  constexpr const char* kFiles[] = {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"};
  // The mode is set after the database is closed and before the sort. With a umask of 022, a file
  // newly created with 0666 would get 0644, so a sort that did not carry the modes over would show
  // up.
  for (const char* name : kFiles) chmod(name, 0640);
  ui::testing::InterfaceFixture ui;
  SortDatabase(ui.interface, engine, "CAMP.DAT", 'N');
  for (const char* name : kFiles) EXPECT_EQ(Mode(name), 0640u) << name;
  EXPECT_FALSE(std::filesystem::exists("CAMP.@@@"));
}

}  // namespace
}  // namespace sortx::testing
