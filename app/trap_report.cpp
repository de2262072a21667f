/*
 * Builds the text of a failure report and draws the window that tells the user about it.
 * MakeReportName and FormatTrapReport clear the caller's buffer before filling it, so a used
 * buffer can be passed again. DrawTrapWindow does not write the file itself: the caller passes in
 * whether that worked, and this chooses between the two layouts. The address is put together by
 * the same helper in the report and in the window.
 */
#include "app/trap_report.h"

#include "app/maker_texts.h"

namespace app {
namespace {

constexpr std::string_view kRule = "================================================";

void AppendLine(ReportText& text, std::string_view line) { text.Append(line).Append("\n"); }

// A template because the report's text and the window's short line have different capacities.
template <std::size_t N>
void AppendAddress(HeapFreeText<N>& text, const FailureAddress& address) {
  text.AppendNumber(address.segment).Append(":").AppendNumber(address.offset);
}

void AppendIndented(ReportText& text, std::string_view line) {
  text.Append("      ");
  AppendLine(text, line);
}

void DrawBoardLines(ui::Screen& screen, int first_row, int bg) {
  screen.PutCentred(first_row, ui::kYellow, bg, maker::kBoardPhone);
  screen.PutCentred(first_row + 1, ui::kYellow, bg, maker::kBoardModem);
  screen.PutCentred(first_row + 2, ui::kYellow, bg, maker::kBoardHours);
}

}  // namespace

// For example, 0x12345 gives segment 1 and offset 0x2345, and 1 × 65536 + 9029 = 74565 is the
// address again.
FailureAddress SplitAddress(std::uint64_t address) { return {address >> 16, address & 0xFFFF}; }

void MakeReportName(std::string_view program_id, ReportName& name) {
  name.Clear();
  name.Append(program_id).Append(".ERR");
}

void FormatTrapReport(std::string_view program_id, const RuntimeFailure& failure,
                      ReportText& text) {
  text.Clear();
  AppendLine(text, kRule);
  text.Append("    Problem developed while using: ");
  AppendLine(text, program_id);
  AppendLine(text, "");
  text.Append("    Address = ");
  AppendAddress(text, failure.address);
  // Ends the line that Append began. Where a second such call follows, as after the code, it makes
  // a blank line.
  AppendLine(text, "");
  // The code must not be negative, since the cast would turn it into a huge number.
  text.Append("    Code    = ").AppendNumber(static_cast<std::uint64_t>(failure.code));
  AppendLine(text, "");
  AppendLine(text, "");
  AppendLine(text, "    Please upload this file to:");
  AppendIndented(text, maker::kBoardPhone);
  AppendIndented(text, maker::kBoardModem);
  AppendIndented(text, maker::kBoardHours);
  AppendLine(text, "");
  AppendLine(text, "      or");
  AppendLine(text, "");
  AppendLine(text, "    Write to:");
  AppendIndented(text, maker::kName);
  AppendIndented(text, maker::kPostBox);
  AppendIndented(text, maker::kTown);
  AppendLine(text, "");
  AppendLine(text, "    Thank you for your support!");
  AppendLine(text, kRule);
}

ScreenArea DrawTrapWindow(ui::Screen& screen, const RuntimeFailure& failure,
                          std::string_view report_name, bool report_written) {
  using namespace ui;
  if (report_written) {
    screen.DrawFilledBox(10, 8, 70, 21, kWhite, kBlack, 2);
    screen.PutCentred(8, kYellow, kBlack, " Morvane Faultward ");
    screen.PutCentred(9, kLightCyan, kBlack, "A small problem has developed. The");
    // The blanks at the end bring this line to the 34 characters of the one above, so that
    // centring gives both the same left edge.
    screen.PutCentred(10, kLightCyan, kBlack, "information has been written to a ");
    screen.PutCentred(11, kLightCyan, kBlack, "file called:                      ");
    screen.PutCentred(13, kWhite, kBlack, report_name);
    screen.PutCentred(15, kLightMagenta, kBlack, "Please upload this information to:");
    DrawBoardLines(screen, 16, kBlack);
    screen.PutCentred(20, kLightCyan, kBlack, "Your support is greatly appreciated!");
    screen.PutCentred(21, kWhite, kBlack, " Press any key ");
    return {10, 8, 70, 21};
  }
  // Style 9: style 4 with a shadow.
  screen.DrawFilledBox(10, 8, 70, 20, kWhite, kRed, 4);
  screen.DrawShadow(10, 8, 70, 20);
  screen.PutCentred(8, kYellow, kRed, " Morvane Faultward ");
  screen.PutCentred(9, kLightCyan, kRed, "A small problem has developed. Please");
  screen.PutCentred(10, kLightCyan, kRed, "jot down the following numbers and   ");
  screen.PutCentred(11, kLightCyan, kRed, "call us at the number below:         ");
  // An address from SplitAddress needs at most 12 + 15 + 1 + 5 = 33 characters in decimal without
  // padding. The buffer serves for the code as well, hence the Clear between the two.
  HeapFreeText<64> line;
  line.Append("  Address = ");
  AppendAddress(line, failure.address);
  screen.PutCentred(13, kWhite, kRed, line.view());
  line.Clear();
  line.Append("  Code = ").AppendNumber(static_cast<std::uint64_t>(failure.code));
  screen.PutCentred(14, kWhite, kRed, line.view());
  DrawBoardLines(screen, 16, kRed);
  screen.PutCentred(19, kLightCyan, kRed, "Your support is greatly appreciated!");
  screen.PutCentred(20, kWhite, kRed, " Press any key ");
  // One column more on the left and one row more at the bottom than the box itself, for the
  // shadow. The black window is drawn without one and returns just its box.
  return {9, 8, 70, 21};
}

}  // namespace app
