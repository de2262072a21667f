/*
 * Draws the farewell text into the given screen, from the back forward: the cleared background,
 * the frame, then the texts and the rule inside it.
 */
#include "app/farewell_screen.h"

#include "app/maker_texts.h"

namespace app {

void ShowFarewellScreen(ui::Screen& screen) {
  using namespace ui;
  screen.ClearArea(1, 1, 80, 25, kWhite, kBlack);
  screen.DrawBox(15, 4, 65, 20, kWhite, kBlack, 1);
  screen.PutCentred(5, kWhite, kBlack, "Thank you for using");
  screen.PutCentred(6, kLightRed, kBlack, "The Sagekeep");
  screen.PutCentred(7, kLightGrey, kBlack, "Version 6.01 - October 1, 1989");
  screen.DrawHorizLine(16, 64, 8, kWhite, kBlack, 1);
  // The rule covers columns 16 to 64 only. These two characters replace the frame's own at columns
  // 15 and 65, where the rule meets it, so they must be drawn after DrawBox.
  screen.PutText(15, 8, kWhite, kBlack, "\xC3");
  screen.PutText(65, 8, kWhite, kBlack, "\xB4");
  screen.PutCentred(9, kWhite, kBlack, "If you found any bugs or have any");
  screen.PutCentred(10, kWhite, kBlack, "comments, please call or write:");
  screen.PutCentred(12, kLightCyan, kBlack, maker::kAuthor);
  screen.PutCentred(13, kLightMagenta, kBlack, "-= Morvane Products =-");
  screen.PutCentred(14, kLightCyan, kBlack, maker::kPostBox);
  screen.PutCentred(15, kLightCyan, kBlack, maker::kTown);
  screen.PutCentred(17, kLightMagenta, kBlack, maker::kBoardPhone);
  screen.PutCentred(18, kLightCyan, kBlack, maker::kBoardHours);
  screen.PutCentred(19, kLightCyan, kBlack, maker::kBoardModem);
  // Rows 21 and 22 lie below the box, whose last row is 20.
  screen.PutCentred(21, kLightGrey, kBlack, "The Sagekeep is (C) 1989 Morvane Products.");
  screen.PutCentred(22, kLightGrey, kBlack, "All rights reserved.");
  // The text ends on row 22, so whatever is written from the cursor on leaves it intact.
  screen.MoveCursor(1, 23);
  screen.ShowCursor();
}

}  // namespace app
