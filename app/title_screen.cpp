/*
 * Plays a start-up animation on a screen of 80 columns by 25 rows and ends on a page of text that
 * waits for a key. ShowTitleScreen runs the steps in a fixed order, and they depend on each other
 * through what is left on the screen: the bars flank the box where its climb ended, and the
 * support page is written where the box has scrolled away. Interface::Delay sets the pace between
 * frames.
 */
#include "app/title_screen.h"

#include <string>

#include "app/maker_texts.h"

namespace app {
namespace {

using ui::Screen;

constexpr char kTitle[] = "T h e  S a g e k e e p";
constexpr char kVersion[] = "- = V e r s i o n  6 . 0 1 = -";
constexpr int kVersionColumn = 26;
constexpr char kMakerLeft[] = "Morvane ";
constexpr char kMakerRight[] = "Products";
constexpr int kBoxLeft = 28;
constexpr int kBoxRight = 52;
constexpr int kBoxInner = kBoxRight - kBoxLeft - 1;

int CentredColumn(std::string_view text) { return 40 - static_cast<int>(text.size()) / 2; }

// Blanks around `text` so that it fills `width` columns, centred.
std::string Padded(std::string_view text, int width) {
  // `text` must not be longer than `width`: a negative count would turn into a huge size_t. An odd
  // blank goes to the right, so 20 characters in 23 columns get 1 blank before and 2 after.
  const int spare = width - static_cast<int>(text.size());
  const int left = spare / 2;
  return std::string(static_cast<std::size_t>(left), ' ') + std::string(text) +
         std::string(static_cast<std::size_t>(spare - left), ' ');
}

void DrawPresentsBox(Screen& screen) {
  screen.DrawFilledBox(kBoxLeft, 22, kBoxRight, 25, ui::kWhite, ui::kBlack, 4);
  screen.PutText(kBoxLeft + 1, 23, ui::kWhite, ui::kMagenta,
                 Padded("  Morvane Products  ", kBoxInner));
  screen.PutText(kBoxLeft + 1, 24, ui::kWhite, ui::kMagenta,
                 Padded("       presents        ", kBoxInner));
}

// Moves the box's rows up by one; the row it leaves becomes black.
void MoveBoxUp(Screen& screen, int top) {
  // Works from the top down, because each row is copied from the one below it, which must not have
  // been overwritten yet.
  for (int y = top - 1; y < top + 3; ++y) {
    for (int x = kBoxLeft; x <= kBoxRight; ++x) screen.Set(x, y, screen.At(x, y + 1));
  }
  screen.ClearArea(kBoxLeft, top + 3, kBoxRight, top + 3, ui::kWhite, ui::kBlack);
}

void DrawBars(ui::Interface& interface) {
  for (int k = 0; k <= 24; ++k) {
    // The bars grow outwards from both sides of the box (columns 28 to 52): the right one from
    // column 54 to 78, the left one from 26 to 2. Rows 13 and 14 are the box's inner rows after
    // its climb.
    const int right = 54 + k;
    const int colour = right % 2 == 1 ? ui::kLightMagenta : ui::kLightCyan;
    for (int y = 13; y <= 14; ++y) {
      interface.screen().PutText(right, y, colour, ui::kBlack, "\xB3");
      interface.screen().PutText(26 - k, y, colour, ui::kBlack, "\xB3");
    }
    interface.Delay(5);
  }
}

void EraseBars(ui::Interface& interface) {
  for (int k = 24; k >= 0; --k) {
    interface.screen().ClearArea(54 + k, 13, 54 + k, 14, ui::kBlack, ui::kBlack);
    interface.screen().ClearArea(26 - k, 13, 26 - k, 14, ui::kBlack, ui::kBlack);
    interface.Delay(5);
  }
}

void RevealTitle(ui::Interface& interface) {
  const std::string_view title = kTitle;
  for (std::size_t n = 1; n <= title.size(); ++n) {
    // The left edge stays at column 29 (40 - 22 / 2) while the text grows from its end: first "p",
    // then " p", until the whole title stands there. Each frame is one character longer, so it
    // covers the one before.
    interface.screen().PutText(CentredColumn(title), 2, ui::kYellow, ui::kBlue,
                               title.substr(title.size() - n));
    interface.Delay(30);
  }
}

void RevealVersion(ui::Interface& interface) {
  const std::string_view version = kVersion;
  const int last_column = kVersionColumn + static_cast<int>(version.size()) - 1;
  for (std::size_t n = 1; n <= version.size(); ++n) {
    // The mirror image of RevealTitle: the right edge stays at column 55 and the text grows from
    // its beginning, so its start moves left from column 55 to 26, kVersionColumn.
    interface.screen().PutText(last_column - static_cast<int>(n) + 1, 4, ui::kWhite, ui::kBlue,
                               version.substr(0, n));
    interface.Delay(30);
  }
}

// The maker's name comes in as two halves, from the panel's left and right
// edges, two columns a step, until they meet in the middle of row 6.
void BringInMaker(ui::Interface& interface) {
  const std::string_view left = kMakerLeft;
  const std::string_view right = kMakerRight;
  const int final_left = 40 - static_cast<int>(left.size());
  constexpr int kStep = 2;
  // With 8 characters in the left half, final_left is 32 and the offset runs 30, 28, ... 0, which
  // starts the halves at columns 2 and 70. The left half needs an even length, its trailing blank
  // included: an odd one would end the loop at offset 1 and leave a gap. The row is cleared for
  // each frame because a moved half does not cover its old place.
  for (int offset = final_left - 2; offset >= 0; offset -= kStep) {
    Screen& screen = interface.screen();
    screen.ClearArea(2, 6, 79, 6, ui::kLightCyan, ui::kBlue);
    screen.PutText(final_left - offset, 6, ui::kLightCyan, ui::kBlue, left);
    screen.PutText(40 + offset, 6, ui::kLightCyan, ui::kBlue, right);
    interface.Delay(30);
  }
}

void DrawSupportPage(Screen& screen) {
  constexpr const char* kSupport[] = {
      "The Sagekeep is user-supported software. If you find it useful in your",
      "campaign, please support its further development with a donation of",
      "$25 to the address below. Registered referees get the next release.",
      "You are welcome to give unchanged copies of the program to other",
      "referees and to post it on bulletin boards, if no fee is charged.",
  };
  for (int i = 0; i < 5; ++i) screen.PutText(9, 11 + i, ui::kWhite, ui::kBlack, kSupport[i]);
  screen.PutText(9, 17, ui::kLightCyan, ui::kBlack,
                 std::string(maker::kName) + ", " + maker::kPostBox);
  screen.PutText(9, 18, ui::kLightCyan, ui::kBlack, maker::kTown);
  screen.PutText(9, 19, ui::kLightCyan, ui::kBlack, maker::kBoardPhone);
  screen.PutText(42, 21, ui::kWhite, ui::kBlack, "Press a key...");
  screen.PutCentred(25, ui::kLightGrey, ui::kBlack,
                    "The Sagekeep 6.01 - (C) 1989 Morvane Products");
}

void Twinkle(ui::Interface& interface, os::RandomSource& random) {
  do {
    const int x = random.Between(2, 79);
    const int colour = random.Between(ui::kLightGreen, ui::kYellow);
    interface.screen().RecolourArea(x, 2, x, 2, colour, ui::kBlue);
    interface.Delay(10);
  } while (!interface.KeyPressed());
  interface.FlushKeyboard();
  interface.screen().PutCentred(2, ui::kYellow, ui::kBlue, kTitle);
}

}  // namespace

void ShowTitleScreen(ui::Interface& interface, os::RandomSource& random) {
  Screen& screen = interface.screen();
  screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack);
  screen.DrawFilledBox(1, 1, 80, 7, ui::kWhite, ui::kBlue, 2);
  DrawPresentsBox(screen);
  // Each step shows the box where it stands, then moves it: rows 22–25 are
  // the first frame, rows 12–15 the last.
  for (int top = 22; top > 12; --top) {
    interface.Delay(30);
    MoveBoxUp(screen, top);
  }
  DrawBars(interface);
  RevealTitle(interface);
  RevealVersion(interface);
  BringInMaker(interface);
  // The scrolling below is limited to columns 28 to 52, so the bars outside them have to be erased
  // separately.
  EraseBars(interface);
  // The box's top row, 12, has to travel 14 rows to pass row 25.
  for (int i = 0; i < 14; ++i) {
    screen.ScrollDown(kBoxLeft, 11, kBoxRight, 25);
    interface.Delay(30);
  }
  DrawSupportPage(screen);
  Twinkle(interface, random);
}

}  // namespace app
