// The windows in which opening a database reports what it found wrong with
// the files and asks whether to repair them. Each is drawn white on red over
// columns 10-70, rows 10-13, and closed again before it returns.
#pragma once

#include <string>
#include <string_view>

#include "ui/interface.h"

namespace opening {

// "ERROR - Unable to create database!": the data file can be neither opened
// nor created. Waits for a key.
void ShowCannotCreate(ui::Interface& interface);

// "ERROR - <file> is not a database!": a file too short for a header or of
// another record size. Waits for a key.
void ShowNotADatabase(ui::Interface& interface, std::string_view data_file);

// "Index file <file> is damaged." and " Rebuild the index files now? " ("Y"
// preset); true on "Y".
bool AskToRebuildIndexes(ui::Interface& interface, std::string_view index_file);

// "The header of <file> is damaged.", that a copy goes to `backup_file`, and
// " Repair it from the records? " ("Y" preset); true on "Y".
bool AskToRepairHeader(ui::Interface& interface, std::string_view data_file,
                       std::string_view backup_file);

// "Not closed in order: the indexes are built again." with `detail` (what
// else was mended) below it. Waits for a key.
void ShowInterruptedChange(ui::Interface& interface, std::string_view detail);

// A damaged file (`damage`: "Index file <file> is damaged." or "The header
// of <file> is damaged.") in a database with the read-only file
// `read_only_file`: "<file> is read-only: no repair can be written." Waits
// for a key.
void ShowCannotRepair(ui::Interface& interface, std::string_view damage,
                      std::string_view read_only_file);

// A change cut short in a database whose index file `read_only_file` is
// read-only, so that the indexes cannot be built again: "Not closed in
// order, and <file> is read-only:" and "searches may miss characters; the
// listing shows all." Waits for a key.
void ShowInterruptedReadOnly(ui::Interface& interface, std::string_view read_only_file);

// "<file> is read-only." and `consequence`. Waits for a key.
void ShowReadOnly(ui::Interface& interface, std::string_view read_only_file,
                  std::string_view consequence);

// "<file> is open in another Sagekeep program." and `consequence`. Waits
// for a key.
void ShowHeldElsewhere(ui::Interface& interface, std::string_view data_file,
                       std::string_view consequence);

// "<file> is open in another Sagekeep program." and " Open it read-only? "
// ("Y" preset); true on "Y".
bool AskToOpenHeldReadOnly(ui::Interface& interface, std::string_view data_file);

// "Index file <file> does not agree with the records." and " Rebuild the
// index files now? " ("Y" preset); true on "Y".
bool AskToRebuildDisagreeing(ui::Interface& interface, std::string_view index_file);

// "<file> held no records: a new database was made in its place." Waits
// for a key.
void ShowMadeAfresh(ui::Interface& interface, std::string_view data_file);

// The "Summoning indexes!" window (white on magenta, rows 8-11), left open
// while the indexes are built again; the caller closes it.
void ShowRebuildWindow(ui::Interface& interface);

// The first lines of the damage windows above.
std::string IndexDamage(std::string_view index_file);
std::string HeaderDamage(std::string_view data_file);

}  // namespace opening
