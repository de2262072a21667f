/*
 * Draws each of the four sheet pages and compares the result, cell by cell, with a screen built
 * from tables of expected texts. The tables give row, column, colour and text; Expected lays them
 * over a blank framed page, and ExpectSameRows checks characters and colours against what the page
 * function drew. Footers are kept in tables of their own because they are expected only when the
 * page is drawn for editing, not for viewing.
 */
#include "sheet/sheet_pages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sheet {
namespace {

// A text starts at its 1-based column. With the yellow range left at 0 to 0 no cell is recoloured,
// since columns begin at 1.
struct Text {
  int row;
  int column;
  int fg;
  std::string text;
  int yellow_from = 0;  // columns recoloured yellow afterwards
  int yellow_to = 0;
};

// Has to stay above the page tables: objects at namespace scope are initialised in order within a
// file, and Rule reads this string while kPage2 and kPage3 are being built.
const std::string kLine(1, '\xC4');

std::string Rule(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += kLine;
  return s;
}

// What each page must show inside its frame, from the sheet's layout tables;
// recoloured stretches are listed as separate yellow texts over the divider.
const std::vector<Text> kPage1 = {
    {3, 3, 10, "   Name : "},
    {4, 3, 10, "   Type : "},
    {5, 3, 10, "   Race : "},
    {6, 3, 10, "   Sex  :       (M/F)"},
    {7, 3, 10, "   Age  : "},
    {8, 3, 10, "   Hair : "},
    {4, 50, 10, "   Eyes   : "},
    {5, 50, 10, "   Height : "},
    {6, 50, 10, "   Weight : "},
    {7, 50, 10, "   Skin   : "},
    {8, 50, 10, "   Class  : "},
    {10, 3, 10, "   Level       : "},
    {11, 3, 10, "   Armor Class : "},
    {12, 3, 10, "   Hit Bonus   : "},
    {10, 50, 10, "   Damage Bonus     : "},
    {11, 50, 10, "   Max Hit Points   : "},
    {12, 50, 10, "   Total Hit Points : "},
    {13, 28, 14, "SAVE"},
    {14, 3, 11, "   Strength     : "},
    {15, 3, 11, "   Intelligence : "},
    {16, 3, 11, "   Wisdom       : "},
    {17, 3, 11, "   Dexterity    : "},
    {18, 3, 11, "   Constitution : "},
    {19, 3, 11, "   Charisma     : "},
    {20, 3, 11, "   Speed        : "},
    {21, 3, 11, "   Perception   : "},
    {22, 3, 11, "   Comeliness   : "},
    {23, 3, 11, "   Will         : "},
    {24, 3, 11, "   Renown       : "},
};

// The yellow columns are screen columns, not offsets into the text. In row 5 the text starts at
// column 6, so 32 to 53 covers the heading "Abilities and Skills" with one blank on each side.
const std::vector<Text> kPage2 = {
    {3, 4, 10, "   Apparent Alignment: "},
    {3, 47, 10, "   Social Status: "},
    {4, 4, 10, "   Place of Origin   : "},
    {4, 47, 10, "   Deity        : "},
    {5, 6, 11, "[------------------------[ Abilities and Skills ]----------------------]", 32, 53},
    {12, 20, 11, "[--------------------[ Characteristics ]------------------]", 43, 58},
    {13, 4, 10, "   Vision      : "},
    {14, 4, 10, "   Resistances : "},
    {15, 4, 10, "   Languages   : "},
    {16, 4, 10, "               : "},
    {17, 11, 14, "Money"},
    {18, 4, 11, "   PP :"},
    {19, 4, 11, "   GP :"},
    {20, 4, 11, "   EP :"},
    {21, 4, 11, "   SP :"},
    {22, 4, 11, "   CP :"},
    {17, 54, 14, " EXPERIENCE POINTS"},
    {18, 47, 11, "   Starting XP :"},
    {19, 47, 11, "   Combat   XP :"},
    {20, 47, 11, "   Treasure XP :"},
    {21, 47, 11, "   Other    XP :"},
    {22, 47, 11, "   (   %)      :"},
    {23, 63, 10, Rule(16)},
    {24, 50, 10, "TOTAL :      "},
};
const std::vector<Text> kPage2Footer = {{24, 5, 14, "<F10> to SAVE    <ESC> to ABORT"}};

// The blank after the rule in row 4 matters: it puts colour 11 in column 79, and colours are
// compared even where nothing is visible.
const std::vector<Text> kPage3 = {
    {2, 6, 14, "SUPPLIES & GEAR"},
    {3, 74, 11, "WT"},
    {4, 6, 11, "[-------------------------------------------------------------]"},
    {4, 72, 11, Rule(7) + " "},
    {23, 70, 11, Rule(9)},
    {24, 52, 11, "TOTAL WEIGHT:"},
};
const std::vector<Text> kPage3Footer = {{24, 5, 15, "<F10> to SAVE  <ESC> to ABORT"}};

const std::vector<Text> kPage4 = {
    {3, 5, 11, "[---------------[ Weapons of Proficiency ]--------------]", 23, 45},
    {3, 65, 11, "[Damage]", 66, 71},
    {10, 5, 11, "[---------------------[ Magical Items Carried ]-----------------------]", 29, 49},
    {17, 24, 11, "[---------------[ Psionic Abilities ]----------------]", 42, 59},
    {18, 3, 11, "   Psionic Strength :"},
    {19, 3, 11, "   Attack Modes     :"},
    {20, 3, 11, "                    :"},
    {21, 3, 11, "   Defense Modes    :"},
    {22, 3, 11, "                    :"},
    {23, 3, 11, "   Major Disciplines:"},
    {24, 3, 11, "   Minor Disciplines:"},
};
// Row 25 is the bottom of the frame, so these 31 characters replace its cells from column 45 to
// 75.
const std::vector<Text> kPage4Footer = {{25, 45, 14, " <F10> to SAVE  <ESC> to ABORT "}};

// The screen the page must produce: frame, title, then the given texts; every
// other cell of the page is a blank, white on blue.
ui::Screen Expected(int page, const std::vector<Text>& texts) {
  ui::Screen s;
  s.DrawFilledBox(1, 1, 80, 25, 15, 1, 4);
  const std::string title = "[ Character Sheet - Page " + std::to_string(page) + " ]";
  // The title is 28 characters long for a one-digit page number and fills columns 26 to 53; the
  // brackets at both ends stay white and the 26 cells between are yellow.
  for (int i = 0; i < 28; ++i) {
    const int x = 26 + i;
    const int fg = (x >= 27 && x <= 52) ? 14 : 15;
    s.Set(x, 1,
          ui::Cell{static_cast<std::uint8_t>(title[static_cast<std::size_t>(i)]),
                   static_cast<std::uint8_t>(fg), 1});
  }
  for (const Text& t : texts) {
    for (std::size_t i = 0; i < t.text.size(); ++i) {
      const int x = t.column + static_cast<int>(i);
      const int fg = (x >= t.yellow_from && x <= t.yellow_to) ? 14 : t.fg;
      s.Set(x, t.row,
            ui::Cell{static_cast<std::uint8_t>(t.text[i]), static_cast<std::uint8_t>(fg), 1});
    }
  }
  return s;
}

void ExpectSameRows(const ui::Screen& actual, const ui::Screen& expected, const std::string& what) {
  for (int y = 1; y <= 25; ++y) {
    EXPECT_EQ(actual.RowText(y), expected.RowText(y)) << what << " row " << y;
    for (int x = 1; x <= 80; ++x) {
      const ui::Cell& a = actual.At(x, y);
      const ui::Cell& e = expected.At(x, y);
      if (a.fg != e.fg || a.bg != e.bg) {
        ADD_FAILURE() << what << " colours at (" << x << ", " << y << "): " << int(a.fg) << " on "
                      << int(a.bg) << ", expected " << int(e.fg) << " on " << int(e.bg);
        // One colour failure per row is enough; without the break a wrong line could report up to
        // 80.
        break;
      }
    }
  }
}

// Takes the first list by value, so the shared page tables stay unchanged.
std::vector<Text> Join(std::vector<Text> a, const std::vector<Text>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SheetPages, EachPageMatchesItsLayoutInBothModes) {
  struct Case {
    int page;
    std::function<void(ui::Screen&, bool)> draw;
    std::vector<Text> texts;
    std::vector<Text> footer;
  };
  const std::vector<Case> cases = {
      {1, DrawSheetPage1, kPage1, {}},
      {2, DrawSheetPage2, kPage2, kPage2Footer},
      {3, DrawSheetPage3, kPage3, kPage3Footer},
      {4, DrawSheetPage4, kPage4, kPage4Footer},
  };
  for (const Case& c : cases) {
    for (const bool viewing : {false, true}) {
      ui::Screen screen;
      // Old text and a moved cursor are set up first, so the test fails if a page leaves these
      // cells uncovered or moves the cursor.
      screen.PutText(10, 10, 4, 2, "left over from before");
      screen.MoveCursor(7, 9);
      c.draw(screen, viewing);
      // Page 1 has an empty footer list, so it must look the same in both modes.
      const ui::Screen expected = Expected(c.page, viewing ? c.texts : Join(c.texts, c.footer));
      ExpectSameRows(screen, expected,
                     "page " + std::to_string(c.page) + (viewing ? " viewing" : " editing"));
      EXPECT_EQ(screen.cursor().x, 7);
      EXPECT_EQ(screen.cursor().y, 9);
    }
  }
}

}  // namespace
}  // namespace sheet
