// The engine-wide state shared by data files, index files, the page stack and
// the fatal error path. One Engine serves the whole program; tests make fresh
// ones.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "db/page_stack.h"
#include "db/routine_trace.h"
#include "os/clock.h"
#include "os/file_system.h"

namespace db {

class FatalDisplay;

// The largest record size a data file may have; also the scratch size.
inline constexpr int MaxDataRecSize = 3694;
// Memory the engine needs at start-up: the page stack (20 full-width pages
// with owner, page number and dirty mark), its ranking, the scratch buffer.
inline constexpr std::uint64_t kEngineMemoryNeed = 24294;

struct Engine {
  explicit Engine(os::FileSystem& file_system);

  os::FileSystem& Files;

  // Set by MakeFile, OpenFile and every index operation.
  bool OK = true;
  // 0, an I/O result code or an engine code (error_codes.h).
  std::int16_t DbErrorCode = 0;
  // Header reads and writes and free-chain work; no meaning between calls.
  std::array<std::uint8_t, MaxDataRecSize> ScratchBuffer{};

  PageStack Pages;
  RoutineTrace Routines;

  // Called by the fatal path after its window; it may close files through
  // the engine and ends the program itself. None at start.
  std::function<void()> FatalHandler;
  bool InFatal = false;

  // Where the fatal path draws; without one it only writes its log.
  FatalDisplay* Display = nullptr;
  // While not empty, a fatal error also says this on row 21 of its
  // window: what already is on the disk in spite of the failure.
  std::string SavedNote;
  // The clock whose local time the error log is stamped with; never null.
  os::Clock* Clock;
  // Free memory in bytes, as the operating system reports it.
  std::function<std::uint64_t()> AvailableMemory;
  // Ends the program with the given status. Must not return (tests may
  // throw from it).
  std::function<void(int)> ExitProgram;
};

// Engine start-up: resets the flags, the routine names, the fatal handler and
// mark and the page stack, then checks that the engine's memory is there;
// without it error 1005 ends the program through the fatal path.
void StartEngine(Engine& engine);

}  // namespace db
