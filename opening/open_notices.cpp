/*
 * Draws the notices of opening a database from three shared steps. OpenNotice opens the window
 * with two lines of text and leaves it open; then either WaitForKey or AskOnNotice fills the last
 * row and closes it. A new notice must end in exactly one of these two, or its window stays on the
 * screen or a second one is closed. ShowRebuildWindow stands apart: it returns at once with its
 * window open.
 */
#include "opening/open_notices.h"

#include <string>

#include "os/file_names.h"
#include "ui/prompts.h"

namespace opening {
namespace {

// Rows 11 and 12 take the text; row 13, the last of the window, is left for the prompt. Callers
// pass joined strings that live only until this call returns.
void OpenNotice(ui::Interface& interface, std::string_view first, std::string_view second) {
  ui::Screen& screen = interface.screen();
  screen.HideCursor();
  interface.OpenWindow(10, 10, 70, 13, ui::kWhite, ui::kRed, 1);
  screen.PutCentred(11, ui::kYellow, ui::kRed, first);
  screen.PutCentred(12, ui::kLightCyan, ui::kRed, second);
}

// The keyboard is flushed before the window closes, so that extra key presses do not reach the
// next question.
void WaitForKey(ui::Interface& interface) {
  interface.screen().PutCentred(13, ui::kWhite, ui::kRed, "[ Press any key ]");
  interface.GetKey();
  interface.FlushKeyboard();
  interface.CloseWindow();
}

// The question on the window's last row, centred; "Y" preset.
bool AskOnNotice(ui::Interface& interface, std::string_view question) {
  // A question of 30 characters starts at column 41 - 15 = 26.
  const int x = 41 - static_cast<int>(question.size() + 1) / 2;
  bool yes = true;
  const ui::Key key = ui::ReadYesNo(interface, x, 13, question, 0, yes);
  interface.CloseWindow();
  // `yes` is preset to true, so Esc has to be ruled out separately to count as a no.
  return key != ui::kEsc && yes;
}

std::string Shown(std::string_view path) { return os::NameWithExtension(path); }

std::string HeldElsewhere(std::string_view data_file) {
  return Shown(data_file) + " is open in another Sagekeep program.";
}

}  // namespace

void ShowCannotCreate(ui::Interface& interface) {
  OpenNotice(interface, "ERROR - Unable to create database!", "Database functions disabled");
  WaitForKey(interface);
}

void ShowNotADatabase(ui::Interface& interface, std::string_view data_file) {
  OpenNotice(interface, "ERROR - " + Shown(data_file) + " is not a database!",
             "Database functions disabled");
  WaitForKey(interface);
}

// Public because the same sentence serves two windows: the rebuild question, and the
// ShowCannotRepair notice, whose caller passes it in as `damage`.
std::string IndexDamage(std::string_view index_file) {
  return "Index file " + Shown(index_file) + " is damaged.";
}

std::string HeaderDamage(std::string_view data_file) {
  return "The header of " + Shown(data_file) + " is damaged.";
}

bool AskToRebuildIndexes(ui::Interface& interface, std::string_view index_file) {
  OpenNotice(interface, IndexDamage(index_file), "It can be built again from the data file.");
  return AskOnNotice(interface, " Rebuild the index files now? ");
}

bool AskToRepairHeader(ui::Interface& interface, std::string_view data_file,
                       std::string_view backup_file) {
  OpenNotice(interface, HeaderDamage(data_file),
             "A copy of it is kept in " + Shown(backup_file) + ".");
  return AskOnNotice(interface, " Repair it from the records? ");
}

// `detail` is shown exactly as given, not put through Shown, so it must be a finished line of text
// and not a path.
void ShowInterruptedChange(ui::Interface& interface, std::string_view detail) {
  OpenNotice(interface, "Not closed in order: the indexes are built again.", detail);
  WaitForKey(interface);
}

// The two texts differ in kind: `damage` is a whole sentence, while `read_only_file` is a path
// that is formatted here. They may name different files.
void ShowCannotRepair(ui::Interface& interface, std::string_view damage,
                      std::string_view read_only_file) {
  OpenNotice(interface, damage, Shown(read_only_file) + " is read-only: no repair can be written.");
  WaitForKey(interface);
}

// The first line ends in a colon and runs on into the second, so the two must be changed together.
void ShowInterruptedReadOnly(ui::Interface& interface, std::string_view read_only_file) {
  OpenNotice(interface, "Not closed in order, and " + Shown(read_only_file) + " is read-only:",
             "searches may miss characters; the listing shows all.");
  WaitForKey(interface);
}

void ShowReadOnly(ui::Interface& interface, std::string_view read_only_file,
                  std::string_view consequence) {
  OpenNotice(interface, Shown(read_only_file) + " is read-only.", consequence);
  WaitForKey(interface);
}

// No key is awaited, so Refresh puts the window on the screen before the long work starts. The
// caller must pair this with one CloseWindow.
void ShowRebuildWindow(ui::Interface& interface) {
  interface.OpenWindow(10, 8, 70, 11, ui::kWhite, ui::kMagenta, 6);
  interface.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta, "Summoning indexes!");
  interface.screen().PutCentred(10, ui::kWhite, ui::kMagenta, "[ Please wait ]");
  interface.Refresh();
}

void ShowHeldElsewhere(ui::Interface& interface, std::string_view data_file,
                       std::string_view consequence) {
  OpenNotice(interface, HeldElsewhere(data_file), consequence);
  WaitForKey(interface);
}

// Begins with the same line as ShowHeldElsewhere but leaves the choice to the referee; that one
// only states a consequence.
bool AskToOpenHeldReadOnly(ui::Interface& interface, std::string_view data_file) {
  OpenNotice(interface, HeldElsewhere(data_file), "It can be searched and viewed, not changed.");
  return AskOnNotice(interface, " Open it read-only? ");
}

// Asks the same question as AskToRebuildIndexes for another finding: the index is called at odds
// with the records, not damaged.
bool AskToRebuildDisagreeing(ui::Interface& interface, std::string_view index_file) {
  OpenNotice(interface, "Index file " + Shown(index_file) + " does not agree with the records.",
             "It can be built again from the data file.");
  return AskOnNotice(interface, " Rebuild the index files now? ");
}

void ShowMadeAfresh(ui::Interface& interface, std::string_view data_file) {
  OpenNotice(interface, Shown(data_file) + " held no records: a new database was made.", "");
  WaitForKey(interface);
}

}  // namespace opening
