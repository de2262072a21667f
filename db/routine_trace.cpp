/*
 * Keeps the engine's stack of routine names in step with C++ scopes: building a RoutineScope
 * pushes a name, destroying it pops the innermost.
 */
#include "db/routine_trace.h"

#include "db/engine.h"

namespace db {

void EnterRoutine(Engine& engine, std::string_view name) {
  engine.Routines.names.emplace_back(name.substr(0, kMaxRoutineName));
}

void LeaveRoutine(Engine& engine) {
  if (!engine.Routines.names.empty()) engine.Routines.names.pop_back();
}

RoutineScope::RoutineScope(Engine& engine, std::string_view name) : engine_(engine) {
  EnterRoutine(engine_, name);
}

RoutineScope::~RoutineScope() { LeaveRoutine(engine_); }

}  // namespace db
