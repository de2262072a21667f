#include "db/engine.h"

#include <cstdlib>
#include <string_view>

#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/system_memory.h"

namespace db {

Engine::Engine(os::FileSystem& file_system)
    : files(file_system),
      clock(&os::SystemClock::Shared()),
      available_memory(SystemAvailableMemory),
      exit_program([](int status) { std::exit(status); }) {}

void StartEngine(Engine& engine) {
  engine.OK = true;
  engine.DbErrorCode = 0;
  engine.routines.names.clear();
  engine.FatalHandler = nullptr;
  engine.in_fatal = false;
  engine.saved_note.clear();
  if (engine.available_memory() < kEngineMemoryNeed) {
    engine.DbErrorCode = kNoMemoryForPageStack;
    FatalError(engine, 0, std::string_view{});
  }
  engine.page_stack = PageStack{};
}

}  // namespace db
