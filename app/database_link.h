// What the shell needs of the open database: whether one is open, its name,
// and closing and reopening its five files. The program connects these to
// the open-database state at start; left empty, no database is ever open.
#pragma once

#include <functional>
#include <string>

namespace app {

struct DatabaseLink {
  std::function<bool()> is_open;      // DatabaseOpen
  std::function<std::string()> name;  // DatabaseName ("" when none)
  std::function<bool()> read_only;    // the open database cannot be changed
  // Closes the data file, then the name, race, class and status indexes.
  // Safe to call whether or not they are open.
  std::function<void()> close;
  // Why the last close could not mark the database as closed in order
  // ("" when it could): it is closed, but its next open builds the indexes
  // again.
  std::function<std::string()> close_problem;
  // Opens the database `name` (a DatabaseName) again.
  std::function<void(const std::string& name)> open;

  bool IsOpen() const { return is_open && is_open(); }
  std::string Name() const { return name ? name() : std::string(); }
  bool ReadOnly() const { return IsOpen() && read_only && read_only(); }
  void Close() const {
    if (close) close();
  }
  std::string CloseProblem() const { return close_problem ? close_problem() : std::string(); }
};

}  // namespace app
