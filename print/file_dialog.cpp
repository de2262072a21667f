/*
 * Leads the referee from a typed name to a path that is free or may be overwritten.
 * AskPrintFileName loops over whole attempts; in each, ReadName loops until the name is valid or
 * Esc is pressed, and closes its window before the overwrite question appears. The file is merely
 * looked up here; writing it is left to the caller.
 */
#include "print/file_dialog.h"

#include "os/file_exists.h"
#include "os/posix_file_system.h"
#include "print/print_file_name.h"
#include "ui/prompts.h"

namespace print {
namespace {

void ClearWorkArea(ui::Screen& screen) { screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack); }

// The name typed in the file-name window; nullopt after Esc, or when no
// window could be opened (the referee has been told).
std::optional<std::string> ReadName(ui::Interface& interface, std::string_view character_name) {
  ui::Screen& screen = interface.screen();
  if (!interface.OpenWindow(33, 10, 48, 12, ui::kWhite, ui::kBlue, 9)) return std::nullopt;
  screen.PutText(35, 10, ui::kYellow, ui::kBlue, " Filename: ");
  // The field starts at column 35 and is 8 characters wide, so the extension follows directly at
  // column 43.
  screen.PutText(43, 11, ui::kWhite, ui::kBlue, kPrintFileExtension);
  std::string name;
  ui::Key key;
  do {
    // Filled again on each pass, so a refused entry such as "A.B" gives way to the offered name.
    name = OfferedFileName(character_name);
    key = ui::ReadUpperText(interface, 35, 11, "", kPrintFileNameLength, 0, name);
  } while (key != ui::kEsc && !IsPrintFileName(name));
  interface.CloseWindow();
  screen.HideCursor();
  if (key == ui::kEsc) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::string> AskPrintFileName(ui::Interface& interface, os::FileSystem& files,
                                            std::string_view character_name) {
  ui::Screen& screen = interface.screen();
  for (;;) {
    screen.HideCursor();
    ClearWorkArea(screen);
    // Set inside the loop so that yes is offered again after an earlier no.
    bool overwrite = true;
    const std::optional<std::string> name = ReadName(interface, character_name);
    if (!name) {
      ClearWorkArea(screen);
      return std::nullopt;
    }
    const std::string path = *name + kPrintFileExtension;
    if (!os::FileExists(files, path)) return path;
    const ui::Key key =
        ui::ReadYesNo(interface, 20, 11, " File already exists.  Overwrite it? ", 1, overwrite);
    screen.HideCursor();
    if (key == ui::kEsc) {
      ClearWorkArea(screen);
      return std::nullopt;
    }
    if (overwrite) return path;
  }
}

}  // namespace print
