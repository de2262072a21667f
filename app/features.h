// The features that the main menu and the hot keys reach, as a table that
// the program fills at start. An entry left empty is a feature this build
// does not have: its menu item returns to the menu at once and its hot key
// does nothing.
#pragma once

#include <functional>
#include <string>

namespace app {

struct Features {
  std::function<void()> run_die_roller;     // " Die Roller "
  std::function<void()> show_save_chart;    // " View Save Chart "
  std::function<void()> search_and_browse;  // " Edit/Delete/Print Character "
  std::function<void()> add_characters;     // " Add a Character "
  std::function<void()> list_characters;    // " List Characters "
  // " Sort and Extract ", given DatabaseName; the shell closes the database
  // before and opens it again after.
  std::function<void(const std::string& database_name)> sort_and_extract;
  std::function<void()> select_database;  // " Get a New Database "
  std::function<void()> rebuild_indexes;  // " Rebuild Index Files "
  // The guard that asks for a database while none is open; true when one is.
  std::function<bool()> ensure_database_open;
  std::function<void()> quick_die_window;  // F5, from any screen
  std::function<void()> show_note_pad;     // F6, from any screen
};

// Runs `step` (a feature or a process hook) when it is set; an empty one does
// nothing.
inline void CallIfSet(const std::function<void()>& step) {
  if (step) step();
}

}  // namespace app
