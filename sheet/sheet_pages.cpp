/*
 * Draws the fixed parts of the four sheet pages: frame, title, labels, dividers and key hints. The
 * texts of each page are constant tables of Label entries, and DrawLabels puts them on the screen
 * in table order. A page function starts with the frame, which fills the whole screen and so wipes
 * the previous page, and then writes title and labels over it. Key hints are held in separate
 * tables so that they can be left out while a character is only viewed.
 */
#include "sheet/sheet_pages.h"

#include <span>
#include <string>
#include <string_view>

namespace sheet {
namespace {

constexpr int kBackground = ui::kBlue;

// One fixed text of a page; when recolour_to is set, columns recolour_from …
// recolour_to of its row turn yellow afterwards so that the words inside a
// divider stand out.
struct Label {
  // Entries give the row first, whereas the screen calls take the column first; DrawLabels swaps
  // them.
  int row;
  int column;
  int fg;
  std::string_view text;
  // Screen columns count from 1, so a recolour_to of 0 can stand for "no recolouring".
  int recolour_from = 0;
  int recolour_to = 0;
};

void DrawFrame(ui::Screen& screen) {
  screen.DrawFilledBox(1, 1, 80, 25, ui::kWhite, kBackground, 4);
}

void DrawTitle(ui::Screen& screen, int page) {
  const std::string title = "[ Character Sheet - Page " + std::to_string(page) + " ]";
  screen.PutCentred(1, ui::kWhite, kBackground, title);
  // The fixed span fits a one-digit page number: the title is then 28 characters long, and these
  // 26 columns leave out the bracket at either end.
  screen.RecolourArea(27, 1, 52, 1, ui::kYellow, kBackground);
}

void DrawLabels(ui::Screen& screen, std::span<const Label> labels) {
  for (const Label& label : labels) {
    screen.PutText(label.column, label.row, label.fg, kBackground, label.text);
    if (label.recolour_to != 0) {
      screen.RecolourArea(label.recolour_from, label.row, label.recolour_to, label.row, ui::kYellow,
                          kBackground);
    }
  }
}

constexpr int kGreen = ui::kLightGreen;
constexpr int kCyan = ui::kLightCyan;
constexpr int kYellow = ui::kYellow;

// The length of a label fixes where its value begins in ShowSheetValues1. "   Name : " is 10
// characters from column 3, so the name starts at column 13; "   Eyes   : " is 12 from column 50,
// so its value starts at 62. Lengthening or moving a label means moving the value too. The sex
// value has columns 13 to 18 before it would run into the "(M/F)" hint.
constexpr Label kPage1[] = {
    {3, 3, kGreen, "   Name : "},
    {4, 3, kGreen, "   Type : "},
    {5, 3, kGreen, "   Race : "},
    {6, 3, kGreen, "   Sex  :       (M/F)"},
    {7, 3, kGreen, "   Age  : "},
    {8, 3, kGreen, "   Hair : "},
    {4, 50, kGreen, "   Eyes   : "},
    {5, 50, kGreen, "   Height : "},
    {6, 50, kGreen, "   Weight : "},
    {7, 50, kGreen, "   Skin   : "},
    {8, 50, kGreen, "   Class  : "},
    {10, 3, kGreen, "   Level       : "},
    {11, 3, kGreen, "   Armor Class : "},
    {12, 3, kGreen, "   Hit Bonus   : "},
    {10, 50, kGreen, "   Damage Bonus     : "},
    {11, 50, kGreen, "   Max Hit Points   : "},
    {12, 50, kGreen, "   Total Hit Points : "},
    {13, 28, kYellow, "SAVE"},
    {14, 3, kCyan, "   Strength     : "},
    {15, 3, kCyan, "   Intelligence : "},
    {16, 3, kCyan, "   Wisdom       : "},
    {17, 3, kCyan, "   Dexterity    : "},
    {18, 3, kCyan, "   Constitution : "},
    {19, 3, kCyan, "   Charisma     : "},
    {20, 3, kCyan, "   Speed        : "},
    {21, 3, kCyan, "   Perception   : "},
    {22, 3, kCyan, "   Comeliness   : "},
    {23, 3, kCyan, "   Will         : "},
    {24, 3, kCyan, "   Renown       : "},
};

constexpr Label kPage2Footer[] = {{24, 5, kYellow, "<F10> to SAVE    <ESC> to ABORT"}};
// The recoloured span of a divider is given in screen columns, not as an offset into the text. In
// the first divider the words take columns 33 to 52, so 32 to 53 covers them with a blank on both
// sides and leaves the brackets cyan. The blanks after "TOTAL :" reach column 62 while the total
// is written from column 61, so values have to be written after the labels.
constexpr Label kPage2[] = {
    {3, 4, kGreen, "   Apparent Alignment: "},
    {3, 47, kGreen, "   Social Status: "},
    {4, 4, kGreen, "   Place of Origin   : "},
    {4, 47, kGreen, "   Deity        : "},
    {5, 6, kCyan, "[------------------------[ Abilities and Skills ]----------------------]", 32,
     53},
    {12, 20, kCyan, "[--------------------[ Characteristics ]------------------]", 43, 58},
    {13, 4, kGreen, "   Vision      : "},
    {14, 4, kGreen, "   Resistances : "},
    {15, 4, kGreen, "   Languages   : "},
    {16, 4, kGreen, "               : "},
    {17, 11, kYellow, "Money"},
    {18, 4, kCyan, "   PP :"},
    {19, 4, kCyan, "   GP :"},
    {20, 4, kCyan, "   EP :"},
    {21, 4, kCyan, "   SP :"},
    {22, 4, kCyan, "   CP :"},
    {17, 54, kYellow, " EXPERIENCE POINTS"},
    {18, 47, kCyan, "   Starting XP :"},
    {19, 47, kCyan, "   Combat   XP :"},
    {20, 47, kCyan, "   Treasure XP :"},
    {21, 47, kCyan, "   Other    XP :"},
    {22, 47, kCyan, "   (   %)      :"},
    // 16 single horizontal lines over the experience total.
    {23, 63, kGreen, "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
    {24, 50, kGreen, "TOTAL :      "},
};

// Gear lines start at row 5 and the rule above the total is on row 23, which leaves rows 5 to 22,
// room for 18 items. In the rule texts a hex escape takes in all hex digits that follow it, so a
// letter from A to F or a digit must not be placed directly after one.
constexpr Label kPage3Head[] = {
    {2, 6, kYellow, "SUPPLIES & GEAR"},
    {3, 74, kCyan, "WT"},
    {4, 6, kCyan, "[-------------------------------------------------------------]"},
    {4, 72, kCyan, "\xC4\xC4\xC4\xC4\xC4\xC4\xC4 "},
    {23, 70, kCyan, "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
};
constexpr Label kPage3Footer[] = {{24, 5, ui::kWhite, "<F10> to SAVE  <ESC> to ABORT"}};
// Shares row 24 with the footer, which ends at column 33, so neither text touches the other.
constexpr Label kPage3Tail[] = {{24, 52, kCyan, "TOTAL WEIGHT:"}};

// The headings bound the value blocks of ShowSheetValues4: rows 4 to 9 for weapons, 11 to 16 for
// magical items and 18 to 24 for psionics. A longer list would overwrite the next heading.
constexpr Label kPage4[] = {
    {3, 5, kCyan, "[---------------[ Weapons of Proficiency ]--------------]", 23, 45},
    {3, 65, kCyan, "[Damage]", 66, 71},
    {10, 5, kCyan, "[---------------------[ Magical Items Carried ]-----------------------]", 29,
     49},
    {17, 24, kCyan, "[---------------[ Psionic Abilities ]----------------]", 42, 59},
    {18, 3, kCyan, "   Psionic Strength :"},
    {19, 3, kCyan, "   Attack Modes     :"},
    {20, 3, kCyan, "                    :"},
    {21, 3, kCyan, "   Defense Modes    :"},
    {22, 3, kCyan, "                    :"},
    {23, 3, kCyan, "   Major Disciplines:"},
    {24, 3, kCyan, "   Minor Disciplines:"},
};
// The labels of this page reach down to row 24, so the hint goes on row 25, over the bottom line
// of the frame. It has to be drawn after the frame.
constexpr Label kPage4Footer[] = {{25, 45, kYellow, " <F10> to SAVE  <ESC> to ABORT "}};

}  // namespace

void DrawSheetPage1(ui::Screen& screen, bool /*SheetViewMode: page 1 has no footer*/) {
  DrawFrame(screen);
  DrawTitle(screen, 1);
  DrawLabels(screen, kPage1);
}

void DrawSheetPage2(ui::Screen& screen, bool SheetViewMode) {
  DrawFrame(screen);
  // May come before the labels here, since the footer ends at column 35 of row 24 and the total's
  // label starts at column 50.
  if (!SheetViewMode) DrawLabels(screen, kPage2Footer);
  DrawTitle(screen, 2);
  DrawLabels(screen, kPage2);
}

void DrawSheetPage3(ui::Screen& screen, bool SheetViewMode) {
  DrawFrame(screen);
  DrawTitle(screen, 3);
  DrawLabels(screen, kPage3Head);
  if (!SheetViewMode) DrawLabels(screen, kPage3Footer);
  DrawLabels(screen, kPage3Tail);
}

void DrawSheetPage4(ui::Screen& screen, bool SheetViewMode) {
  DrawFrame(screen);
  DrawTitle(screen, 4);
  DrawLabels(screen, kPage4);
  if (!SheetViewMode) DrawLabels(screen, kPage4Footer);
}

}  // namespace sheet
