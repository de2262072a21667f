/*
 * Paints the five banner rows; the clear comes first because it would wipe the two rules and three
 * text lines drawn on the same rows after it.
 */
#include "app/banner.h"

namespace app {

void DrawBanner(ui::Screen& screen) {
  screen.ClearArea(1, 1, 80, 5, ui::kWhite, ui::kBlack);
  screen.DrawHorizLine(1, 80, 1, ui::kWhite, ui::kBlack, 2);
  screen.DrawHorizLine(1, 80, 5, ui::kWhite, ui::kBlack, 2);
  screen.PutCentred(2, ui::kYellow, ui::kBlack, "THE SAGEKEEP V6.01");
  screen.PutCentred(3, ui::kLightCyan, ui::kBlack,
                    "A Referee's Character Database for Fantasy Role-Playing");
  screen.PutCentred(4, ui::kLightMagenta, ui::kBlack, "-= Morvane Products =-");
}

}  // namespace app
