/*
 * Prepares the engine's shared state: the constructor plugs in the system's clock, memory query
 * and exit, and StartEngine resets the state of a run.
 */
#include "db/engine.h"

#include <cstdlib>
#include <string_view>

#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/system_memory.h"

namespace db {

Engine::Engine(os::FileSystem& file_system)
    : Files(file_system),
      Clock(&os::SystemClock::Shared()),
      AvailableMemory(SystemAvailableMemory),
      ExitProgram([](int status) { std::exit(status); }) {}

void StartEngine(Engine& engine) {
  engine.OK = true;
  engine.DbErrorCode = 0;
  engine.Routines.names.clear();
  engine.FatalHandler = nullptr;
  engine.InFatal = false;
  engine.SavedNote.clear();
  // Checked after the resets, so a failure here meets no leftover fatal handler.
  if (engine.AvailableMemory() < kEngineMemoryNeed) {
    engine.DbErrorCode = kNoMemoryForPageStack;
    FatalError(engine, 0, std::string_view{});
  }
  engine.Pages = PageStack{};
}

}  // namespace db
