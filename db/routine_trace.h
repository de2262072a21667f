// The names of the engine operations now running, innermost last, so that a
// fatal error can say which routine failed and through which call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace db {

struct Engine;

inline constexpr std::size_t kMaxRoutineName = 40;

struct RoutineTrace {
  std::vector<std::string> names;  // outermost first
};

// Pushes `name`, cut to 40 characters.
void EnterRoutine(Engine& engine, std::string_view name);
// Pops the innermost name; does nothing when none is active.
void LeaveRoutine(Engine& engine);

// Enters a routine for the lifetime of the scope.
class RoutineScope {
 public:
  RoutineScope(Engine& engine, std::string_view name);
  ~RoutineScope();
  RoutineScope(const RoutineScope&) = delete;
  RoutineScope& operator=(const RoutineScope&) = delete;

 private:
  Engine& engine_;
};

}  // namespace db
