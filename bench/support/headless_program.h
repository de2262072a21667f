// What the program's database code needs outside the screens: the engine on
// the real file system and a terminal over a console that shows nothing, a
// clock that stands still and no sound; one database slot.
#pragma once

#include "characters/database.h"
#include "db/engine.h"
#include "os/clock.h"
#include "os/posix_file_system.h"
#include "testing/headless_console.h"
#include "testing/manual_clock.h"
#include "ui/interface.h"
#include "ui/sound.h"

namespace bench {

struct HeadlessProgram {
  HeadlessProgram() { db::StartEngine(engine); }

  os::PosixFileSystem files;
  db::Engine engine{files};
  ui::HeadlessConsole console;
  os::ManualClock clock;
  ui::SilentSound sound;
  ui::Interface interface { console, clock, sound };
  characters::Database database;
};

}  // namespace bench
