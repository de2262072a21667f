#include "db/engine.h"

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/system_memory.h"

namespace db {

Engine::Engine(FileSystem& file_system)
    : files(file_system),
      clock(SystemLocalTime),
      available_memory(SystemAvailableMemory),
      exit_program([](int status) { std::exit(status); }) {}

void StartEngine(Engine& engine) {
  engine.OK = true;
  engine.DbErrorCode = 0;
  engine.routines.names.clear();
  engine.FatalHandler = nullptr;
  engine.in_fatal = false;
  if (engine.available_memory() < kEngineMemoryNeed) {
    engine.DbErrorCode = kNoMemoryForPageStack;
    FatalError(engine, 0, std::string_view{});
  }
  engine.page_stack = PageStack{};
}

LocalTime SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace db
