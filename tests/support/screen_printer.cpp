/*
 * Turns screens into text for failing tests. PrintTo writes one screen, while ScreensEqual
 * compares two whole and walks their rows only once they are known to differ. Rows and columns
 * count from 1, and both functions end with the cursor through PrintCursor, ScreensEqual only when
 * the cursors differ.
 */
#include "tests/support/screen_printer.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace ui {
namespace {

std::string ColourRow(const Screen& screen, int y) {
  std::string colours;
  for (int x = 1; x <= kColumns; ++x) {
    const Cell& cell = screen.At(x, y);
    char pair[3];
    // The masks hold each colour to one hex digit, so two digits and the terminator exactly fill
    // `pair`: fg 14 on bg 1 gives "E1".
    std::snprintf(pair, sizeof pair, "%X%X", cell.fg & 0xF, cell.bg & 0xF);
    colours += pair;
  }
  return colours;
}

bool SameRow(const Screen& a, const Screen& b, int y) {
  for (int x = 1; x <= kColumns; ++x) {
    if (!(a.At(x, y) == b.At(x, y))) return false;
  }
  return true;
}

void PrintCursor(const Cursor& cursor, std::ostream& out) {
  out << "cursor (" << cursor.x << ", " << cursor.y << ")" << (cursor.visible ? "" : " hidden")
      << (cursor.shape == CursorShape::kBlock ? " block" : "");
}

}  // namespace

void PrintTo(const Screen& screen, std::ostream* out) {
  for (int y = 1; y <= kRows; ++y) {
    const std::string text = screen.RowText(y);
    // Blank goes by the text alone: a row of spaces is skipped even if its cells are coloured.
    if (text.find_first_not_of(' ') == std::string::npos) continue;
    *out << "\n  row " << y << ": |" << text << "|";
  }
  *out << "\n  ";
  PrintCursor(screen.cursor(), *out);
}

namespace testing {

::testing::AssertionResult ScreensEqual(const char* actual_text, const char* expected_text,
                                        const Screen& actual, const Screen& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << actual_text << " differs from " << expected_text << ":";
  for (int y = 1; y <= kRows; ++y) {
    if (SameRow(actual, expected, y)) continue;
    const auto pair = [&out, y](const char* what, const std::string& got, const std::string& want) {
      // A row can differ in its text or its colours alone; the half that agrees is left out.
      if (got == want) return;
      char label[32];
      std::snprintf(label, sizeof label, "\n  row %2d %-8s ", y, what);
      out << label << "|" << got << "|\n          expected: |" << want << "|";
    };
    pair("text:", actual.RowText(y), expected.RowText(y));
    pair("colours:", ColourRow(actual, y), ColourRow(expected, y));
  }
  if (!(actual.cursor() == expected.cursor())) {
    out << "\n  ";
    PrintCursor(actual.cursor(), out);
    out << ", expected ";
    PrintCursor(expected.cursor(), out);
  }
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace testing
}  // namespace ui
