// The note pad as the shell wires it: a pad file that cannot be read ends
// the program through the runtime error trap instead of closing quietly.
#include "app/feature_wiring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/error_trap.h"
#include "app/main_menu.h"
#include "app/pad_failure.h"
#include "characters/current_character.h"
#include "forms/form_engine.h"
#include "os/posix_file_system.h"
#include "sheet/sheet_flags.h"
#include "tests/app/shell_fixture.h"

namespace app {
namespace {

using os::testing::TempWorkingDirectory;

// Opens the wired note pad on "DIR.PAD", a directory; returns only when the
// failure did not reach the trap.
void OpenPadOnDirectory() {
  InstallErrorTrap({"Sagekeep 6.01", nullptr, {}, nullptr});
  testing::ShellFixture f;
  os::PosixFileSystem files;
  db::Engine engine(files);
  forms::FormEngine forms(f.term);
  characters::Database database;
  characters::CurrentCharacter character;
  sheet::SheetFlags flags;
  std::vector<std::string> none;
  sheet::SheetContext sheet{f.term, forms, engine, database, character, flags, none, none, [] {}};
  ConnectFeatures(f.context, {engine, database, sheet});
  f.console.Type("dir\r");
  f.context.features.show_note_pad();
}

TEST(FeatureWiringDeathTest, PadThatCannotBeReadEndsThroughTheTrap) {
  TempWorkingDirectory here;
  std::filesystem::create_directory(here.path() / "DIR.PAD");
  EXPECT_EXIT(
      {
        OpenPadOnDirectory();
        std::exit(3);  // the pad came back as if nothing had failed
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream report("Sagekeep 6.01.ERR");
  std::stringstream text;
  text << report.rdbuf();
  EXPECT_NE(text.str().find("    Code    = 5\n"), std::string::npos) << text.str();
}

// " Sort and Extract " with no database open asks for one first.
TEST(FeatureWiringTest, SortAndExtractWithoutADatabaseAsksForOne) {
  testing::ShellFixture f;
  os::PosixFileSystem files;
  db::Engine engine(files);
  forms::FormEngine forms(f.term);
  characters::Database database;
  characters::CurrentCharacter character;
  sheet::SheetFlags flags;
  std::vector<std::string> none;
  sheet::SheetContext sheet{f.term, forms, engine, database, character, flags, none, none, [] {}};
  ConnectFeatures(f.context, {engine, database, sheet});
  f.console.Type("s");
  EXPECT_THROW(MainMenuCycle(f.context), ui::HeadlessConsole::ScriptExhausted);
  EXPECT_NE(f.Shown(12).find(" No database selected.  Choose one now? "), std::string::npos)
      << f.Shown(12);
}

}  // namespace
}  // namespace app
