#include "opening/open_notices.h"

#include <string>

#include "os/file_names.h"
#include "ui/prompts.h"

namespace opening {
namespace {

void OpenNotice(ui::Terminal& terminal, std::string_view first, std::string_view second) {
  ui::Screen& screen = terminal.screen();
  screen.HideCursor();
  terminal.OpenWindow(10, 10, 70, 13, ui::kWhite, ui::kRed, 1);
  screen.PutCentred(11, ui::kYellow, ui::kRed, first);
  screen.PutCentred(12, ui::kLightCyan, ui::kRed, second);
}

void WaitForKey(ui::Terminal& terminal) {
  terminal.screen().PutCentred(13, ui::kWhite, ui::kRed, "[ Press any key ]");
  terminal.GetKey();
  terminal.FlushKeyboard();
  terminal.CloseWindow();
}

// The question on the window's last row, centred; "Y" preset.
bool AskOnNotice(ui::Terminal& terminal, std::string_view question) {
  const int x = 41 - static_cast<int>(question.size() + 1) / 2;
  bool yes = true;
  const ui::Key key = ui::ReadYesNo(terminal, x, 13, question, 0, yes);
  terminal.CloseWindow();
  return key != ui::kEsc && yes;
}

std::string Shown(std::string_view path) { return os::NameWithExtension(path); }

std::string HeldElsewhere(std::string_view data_file) {
  return Shown(data_file) + " is open in another Sagekeep program.";
}

}  // namespace

void ShowCannotCreate(ui::Terminal& terminal) {
  OpenNotice(terminal, "ERROR - Unable to create database!", "Database functions disabled");
  WaitForKey(terminal);
}

void ShowNotADatabase(ui::Terminal& terminal, std::string_view data_file) {
  OpenNotice(terminal, "ERROR - " + Shown(data_file) + " is not a database!",
             "Database functions disabled");
  WaitForKey(terminal);
}

std::string IndexDamage(std::string_view index_file) {
  return "Index file " + Shown(index_file) + " is damaged.";
}

std::string HeaderDamage(std::string_view data_file) {
  return "The header of " + Shown(data_file) + " is damaged.";
}

bool AskToRebuildIndexes(ui::Terminal& terminal, std::string_view index_file) {
  OpenNotice(terminal, IndexDamage(index_file), "It can be built again from the data file.");
  return AskOnNotice(terminal, " Rebuild the index files now? ");
}

bool AskToRepairHeader(ui::Terminal& terminal, std::string_view data_file,
                       std::string_view backup_file) {
  OpenNotice(terminal, HeaderDamage(data_file),
             "A copy of it is kept in " + Shown(backup_file) + ".");
  return AskOnNotice(terminal, " Repair it from the records? ");
}

void ShowInterruptedChange(ui::Terminal& terminal, std::string_view detail) {
  OpenNotice(terminal, "Not closed in order: the indexes are built again.", detail);
  WaitForKey(terminal);
}

void ShowCannotRepair(ui::Terminal& terminal, std::string_view damage,
                      std::string_view read_only_file) {
  OpenNotice(terminal, damage, Shown(read_only_file) + " is read-only: no repair can be written.");
  WaitForKey(terminal);
}

void ShowInterruptedReadOnly(ui::Terminal& terminal, std::string_view read_only_file) {
  OpenNotice(terminal, "Not closed in order, and " + Shown(read_only_file) + " is read-only:",
             "searches may miss characters; the listing shows all.");
  WaitForKey(terminal);
}

void ShowReadOnly(ui::Terminal& terminal, std::string_view read_only_file,
                  std::string_view consequence) {
  OpenNotice(terminal, Shown(read_only_file) + " is read-only.", consequence);
  WaitForKey(terminal);
}

void ShowRebuildWindow(ui::Terminal& terminal) {
  terminal.OpenWindow(10, 8, 70, 11, ui::kWhite, ui::kMagenta, 6);
  terminal.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta, "Summoning indexes!");
  terminal.screen().PutCentred(10, ui::kWhite, ui::kMagenta, "[ Please wait ]");
  terminal.Refresh();
}

void ShowHeldElsewhere(ui::Terminal& terminal, std::string_view data_file,
                       std::string_view consequence) {
  OpenNotice(terminal, HeldElsewhere(data_file), consequence);
  WaitForKey(terminal);
}

bool AskToOpenHeldReadOnly(ui::Terminal& terminal, std::string_view data_file) {
  OpenNotice(terminal, HeldElsewhere(data_file), "It can be searched and viewed, not changed.");
  return AskOnNotice(terminal, " Open it read-only? ");
}

bool AskToRebuildDisagreeing(ui::Terminal& terminal, std::string_view index_file) {
  OpenNotice(terminal, "Index file " + Shown(index_file) + " does not agree with the records.",
             "It can be built again from the data file.");
  return AskOnNotice(terminal, " Rebuild the index files now? ");
}

void ShowMadeAfresh(ui::Terminal& terminal, std::string_view data_file) {
  OpenNotice(terminal, Shown(data_file) + " held no records: a new database was made.", "");
  WaitForKey(terminal);
}

}  // namespace opening
