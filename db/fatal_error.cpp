/*
 * Reports a fatal engine error and ends the program. The helpers that set or test the error code
 * all lead to FatalError, which writes the log, shows the window, runs the application's handler
 * and exits. The engine's error code is the shared input: it must be set before the path is
 * entered, since both log and window take their number and text from it.
 */
#include "db/fatal_error.h"

#include <cstdlib>
#include <string>

#include "db/data_file.h"
#include "db/engine.h"
#include "db/error_codes.h"
#include "db/error_log.h"
#include "db/fatal_display.h"

namespace db {
namespace {

// The message window: columns 5-75, rows 18-23, white on black.
constexpr int kLeft = 5;
constexpr int kRight = 75;
constexpr int kTop = 18;
constexpr int kBottom = 23;
constexpr int kWhite = 15;
constexpr int kLightGrey = 7;
constexpr int kBlack = 0;
// The column texts are centred on: the title with its two blanks is 24 long and starts at 39 - 12
// = 27.
constexpr int kCentre = 39;
constexpr std::string_view kTitle = "Morvane Database Error";
constexpr std::string_view kLogWritten = "See MORVANE.ERR for more information";
constexpr std::string_view kLogNotWritten = "Could not create error file MORVANE.ERR";

// Double-line box characters of the PC character set.
constexpr char kTopLeft = static_cast<char>(201);
constexpr char kHorizontal = static_cast<char>(205);
constexpr char kTopRight = static_cast<char>(187);
constexpr char kVertical = static_cast<char>(186);
constexpr char kBottomLeft = static_cast<char>(200);
constexpr char kBottomRight = static_cast<char>(188);

// One row of the box: `fill` across the window between its two edges.
std::string BoxRow(char left, char fill, char right) {
  // Both edge columns count, so a row is 75 - 5 + 1 = 71 cells.
  std::string row(kRight - kLeft + 1, fill);
  row.front() = left;
  row.back() = right;
  return row;
}

// The box is drawn first because the title overwrites part of its top edge and the messages
// overwrite the blank rows inside.
void DrawWindow(FatalDisplay& display, std::int16_t code, std::string_view tail,
                std::string_view saved_note, std::string_view footer) {
  display.PutText(kLeft, kTop, BoxRow(kTopLeft, kHorizontal, kTopRight), kWhite, kBlack);
  for (int row = kTop + 1; row < kBottom; ++row) {
    display.PutText(kLeft, row, BoxRow(kVertical, ' ', kVertical), kWhite, kBlack);
  }
  display.PutText(kLeft, kBottom, BoxRow(kBottomLeft, kHorizontal, kBottomRight), kWhite, kBlack);
  std::string title(1, ' ');
  title.append(kTitle).push_back(' ');
  display.PutText(kCentre - static_cast<int>(title.size()) / 2, kTop, title, kWhite, kBlack);
  std::string message = std::to_string(code);
  message.append(tail);
  display.PutText(8, 20, message, kWhite, kBlack);
  if (!saved_note.empty()) display.PutText(8, 21, saved_note, kWhite, kBlack);
  display.PutText(kCentre - static_cast<int>(footer.size()) / 2, 22, footer, kWhite, kBlack);
}

// Back to the whole screen as text area, light grey on black, cursor on row
// 24, which is cleared.
void ResetTextArea(FatalDisplay& display) {
  display.PutText(1, 24, std::string(80, ' '), kLightGrey, kBlack);
  display.MoveCursor(1, 24);
}

// The terminal is given back before the exit call, the last point at which the display can still
// be used. The display may be absent.
[[noreturn]] void EndProgram(Engine& engine) {
  if (engine.Display) engine.Display->RestoreTerminal();
  engine.ExitProgram(0);
  std::abort();  // exit_program must not return
}

}  // namespace

// Callers store the result of an operation in `DbErrorCode` and call this at once; code 0 just
// returns.
void CheckError(Engine& engine, const DataFile& file, std::int32_t rec_no) {
  if (engine.DbErrorCode != 0) FatalError(engine, rec_no, file.Name);
}

void FatalError(Engine& engine, std::int32_t rec_no, std::string_view file_name) {
  // Tested before anything else, so an error raised inside the handler neither replaces the first
  // log nor runs the handler again.
  if (engine.InFatal) EndProgram(engine);
  FatalDisplay* display = engine.Display;
  if (display) display->Beep(500, 100);
  // The report below only holds a view of this string, so it must live until the log is written.
  std::string tail(ErrorText(engine.DbErrorCode));
  if (!tail.empty()) tail.insert(0, ": ");
  const ErrorReport report{os::ToLocalTime(engine.Clock->Now()),
                           engine.DbErrorCode,
                           tail,
                           file_name,
                           rec_no,
                           &engine.Routines.names};
  // The log comes before the window because the window's footer tells whether it was written.
  // Without a display the log is still made.
  const bool logged = WriteErrorLog(engine.Files, report);
  if (display) {
    DrawWindow(*display, engine.DbErrorCode, tail, engine.SavedNote,
               logged ? kLogWritten : kLogNotWritten);
    display->WaitKey();
    ResetTextArea(*display);
  }
  if (engine.FatalHandler) {
    // Set before the handler is called and not cleared, since the program ends once the handler
    // returns.
    engine.InFatal = true;
    engine.FatalHandler();
  }
  EndProgram(engine);
}

// Replaces whatever code was set before, so the log and the window show `code`.
void FailWith(Engine& engine, std::int16_t code, const DataFile& file, std::int32_t rec_no) {
  engine.DbErrorCode = code;
  FatalError(engine, rec_no, file.Name);
}

void ReportDamage(Engine& engine, const DataFile& file, std::int32_t rec_no) {
  FailWith(engine, kDamagedFile, file, rec_no);
}

}  // namespace db
