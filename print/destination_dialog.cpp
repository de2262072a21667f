/*
 * Shows a two-entry pick list in a cleared work area and turns the index picked into a
 * Destination, wiping the list again before returning.
 */
#include "print/destination_dialog.h"

#include <string>
#include <vector>

#include "ui/pick_list.h"

namespace print {

std::optional<Destination> ChooseDestination(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  screen.HideCursor();
  screen.PutCentred(9, ui::kWhite, ui::kBlack, "Output data to:");
  const std::vector<std::string> items = {"LPT1:", "File"};
  const std::optional<int> chosen = ui::PickFromList(interface, 34, 11, items);
  screen.HideCursor();
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!chosen) return std::nullopt;
  // Index 0 is "LPT1:" because it stands first in `items`; the order there and the test here must
  // change together.
  return *chosen == 0 ? Destination::kPrinter : Destination::kFile;
}

}  // namespace print
