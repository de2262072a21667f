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

// The program's parts with every feature wired, over a scripted terminal.
struct WiredProgram {
  WiredProgram() { ConnectFeatures(f.context, {engine, database, sheet}); }

  testing::ShellFixture f;
  os::PosixFileSystem files;
  db::Engine engine{files};
  forms::FormEngine forms{f.interface};
  characters::Database database;
  characters::CurrentCharacter character;
  sheet::SheetFlags flags;
  std::vector<std::string> none;
  sheet::CharacterContext sheet{f.interface, f.random, forms, engine, database,
                                character,   flags,    none,  none,   [] {}};
};

// Opens the wired note pad on "DIR.PAD", a directory; returns only when the
// failure did not reach the trap.
void OpenPadOnDirectory() {
  InstallErrorTrap({"Sagekeep 6.01", nullptr, {}, nullptr});
  WiredProgram program;
  program.f.console.Type("dir\r");
  program.f.context.features.show_note_pad();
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

// Every menu item that works on characters asks for a database first when
// none is open (" Edit/Delete/Print Character ", " Add a Character ",
// " List Characters ", " Sort and Extract ", " Rebuild Index Files ").
TEST(FeatureWiringTest, CharacterFeaturesWithoutADatabaseAskForOne) {
  for (const char* item : {"e", "a", "l", "s", "r"}) {
    SCOPED_TRACE(item);
    WiredProgram program;
    program.f.console.Type(item);
    EXPECT_THROW(MainMenuCycle(program.f.context), ui::HeadlessConsole::ScriptExhausted);
    EXPECT_NE(program.f.Shown(12).find(" No database selected.  Choose one now? "),
              std::string::npos)
        << program.f.Shown(12);
  }
}

}  // namespace
}  // namespace app
