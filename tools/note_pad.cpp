/*
 * Shows the note pad window, asks for a file and then edits one line at a time. Run hands the
 * current line to EditPadLine, gives a wrapped word to PlaceCarry and lets Act carry out the key
 * that ended the line. The lines, file name and current row live in the caller's NotePadState, so
 * they outlast the window until the next Run resets them. A file error is kept in error_, ends the
 * editing and is returned to the caller.
 */
#include "tools/note_pad.h"

#include <algorithm>

#include "os/file_names.h"
#include "tools/pad_file_prompt.h"
#include "tools/pad_help.h"
#include "tools/pad_line.h"
#include "tools/pad_print.h"
#include "ui/tones.h"

namespace tools {
namespace {

constexpr int kTextColumn = 10;
constexpr int kLabelColumn = 56;
constexpr std::size_t kLabelWidth = 14;

class NotePad {
 public:
  NotePad(ui::Interface& interface, os::FileSystem& files, NotePadState& pad)
      : interface_(interface),
        files_(files),
        screen_(interface.screen()),
        pad_(pad),
        text_fg_(interface.IsColourScreen() ? ui::kBlue : ui::kWhite),
        outer_windows_(interface.OpenWindows()) {}

  NotePadResult Run();

 private:
  enum class Next { kEdit, kFinish };

  // Runs one command of the editing loop.
  Next Act(PadExit exit);
  // Places a wrapped word; false when it had to stay on its line.
  bool PlaceCarry(const std::string& word);
  void DeleteLine();
  Next LoadAnotherFile();
  bool ConfirmAbort();
  void ShowLabel(bool centred);
  void DrawLine(int row);
  void DrawLinesFrom(int row);
  // The row is a screen row from kFirstPadRow to kLastPadRow and is not checked. The result refers
  // to the pad's own line, so assigning to it changes the pad.
  std::string& Line(int row) { return pad_.lines[static_cast<std::size_t>(row - kFirstPadRow)]; }
  void StepRow(int delta);

  ui::Interface& interface_;
  os::FileSystem& files_;
  ui::Screen& screen_;
  NotePadState& pad_;
  int text_fg_;
  // The number of windows open before the pad's own; Run closes windows down to this count.
  int outer_windows_;
  std::optional<PadFileError> error_;
};

NotePadResult NotePad::Run() {
  const ui::Cursor cursor = screen_.cursor();
  // The old contents go before the window is opened, so they are gone even when opening it fails.
  pad_ = NotePadState{};
  if (!interface_.OpenWindow(8, 2, 72, 23, text_fg_, ui::kLightGrey, 9)) return {};
  screen_.PutCentred(2, ui::kMagenta, ui::kLightGrey, " [ THE SAGEKEEP NOTE PAD ] ");
  PadFileAnswer answer = AskPadFile(interface_, files_, pad_, text_fg_);
  error_ = std::move(answer.error);
  // Without a settled file, or with an error, editing is skipped, but the windows are still closed
  // and the cursor put back.
  if (answer.settled && !error_) {
    screen_.PutText(10, 23, ui::kMagenta, ui::kLightGrey, " <F1> for HELP ");
    ShowLabel(false);
    for (;;) {
      // Read anew on each pass, because Act moves it.
      const int row = pad_.current_row;
      const LineField field{.x = kTextColumn,
                            .y = row,
                            .max_len = kPadLineWidth,
                            .edit_fg = text_fg_,
                            .edit_bg = ui::kLightGrey,
                            .done_fg = text_fg_,
                            .done_bg = ui::kLightGrey};
      const PadLineEnd end = EditPadLine(interface_, field, Line(row));
      // When the word had to stay, the exit that came with it is dropped and the same line is
      // edited again.
      if (!end.carry_word.empty() && !PlaceCarry(end.carry_word)) continue;
      if (Act(end.exit) == Next::kFinish) break;
    }
  }
  while (interface_.OpenWindows() > outer_windows_) interface_.CloseWindow();
  screen_.set_cursor(cursor);
  return {std::move(error_)};
}

NotePad::Next NotePad::Act(PadExit exit) {
  switch (exit) {
    case PadExit::kNextLine:
      StepRow(1);
      break;
    case PadExit::kPreviousLine:
      StepRow(-1);
      break;
    case PadExit::kFirstLine:
      pad_.current_row = kFirstPadRow;
      break;
    case PadExit::kLastLine:
      pad_.current_row = kLastPadRow;
      break;
    case PadExit::kDeleteLine:
      DeleteLine();
      break;
    case PadExit::kLoadFile:
      return LoadAnotherFile();
    case PadExit::kEscape:
    case PadExit::kAbort:
      // Both keys ask first, and a yes finishes without writing the file.
      return ConfirmAbort() ? Next::kFinish : Next::kEdit;
    case PadExit::kSave:
      error_ = WritePadFile(files_, pad_.file_name, pad_.lines);
      // Finishes whether or not the save worked; error_ carries the outcome to the caller.
      return Next::kFinish;
    case PadExit::kPrint:
      PrintPad(interface_, pad_);
      break;
    case PadExit::kClearPad:
      screen_.ClearArea(kTextColumn, kFirstPadRow, 70, kLastPadRow, ui::kWhite, ui::kLightGrey);
      pad_.lines = PadLines{};
      pad_.current_row = kFirstPadRow;
      break;
    case PadExit::kHelp:
      ShowPadHelp(interface_);
      break;
  }
  return Next::kEdit;
}

void NotePad::StepRow(int delta) {
  constexpr int kRows = kLastPadRow - kFirstPadRow + 1;
  // Adding kRows keeps the left side of % from going negative: a step of -1 from the first row
  // gives kRows - 1, the last row, and +1 from the last gives 0, the first.
  pad_.current_row = kFirstPadRow + (pad_.current_row - kFirstPadRow + delta + kRows) % kRows;
}

// An empty line below takes the word. A line below holding text is pushed
// down, with the lines after it, when the last line is free to drop.
// Otherwise the word goes back where it was.
bool NotePad::PlaceCarry(const std::string& word) {
  const int row = pad_.current_row;
  if (row < kLastPadRow && Line(row + 1).empty()) {
    Line(row + 1) = word;
    DrawLine(row + 1);
    return true;
  }
  if (row < kLastPadRow && Line(kLastPadRow).empty()) {
    // Copies from the bottom up, so each line is moved before it is overwritten. The last line is
    // known to be empty, so no text is lost, and row + 1 is left for the word.
    for (int r = kLastPadRow; r > row + 1; --r) Line(r) = Line(r - 1);
    Line(row + 1) = word;
    DrawLinesFrom(row + 1);
    return true;
  }
  Line(row) += word;
  DrawLine(row);
  interface_.Play(ui::ErrorTone());
  return false;
}

void NotePad::DeleteLine() {
  const int row = pad_.current_row;
  screen_.ClearArea(kTextColumn, row, 70, kLastPadRow, text_fg_, ui::kLightGrey);
  // Here the copying runs downwards, each line taking the one below it; the last line would then
  // appear twice, so it is emptied.
  for (int r = row; r < kLastPadRow; ++r) Line(r) = Line(r + 1);
  Line(kLastPadRow).clear();
  DrawLinesFrom(row);
}

// Saves, then asks for the next file. Esc there keeps the file and the
// lines the pad had.
NotePad::Next NotePad::LoadAnotherFile() {
  error_ = WritePadFile(files_, pad_.file_name, pad_.lines);
  // Stops before AskPadFile could replace lines that were not saved.
  if (error_) return Next::kFinish;
  screen_.ClearArea(9, kFirstPadRow, 71, kLastPadRow, text_fg_, ui::kLightGrey);
  PadFileAnswer answer = AskPadFile(interface_, files_, pad_, text_fg_);
  if (answer.error) {
    error_ = std::move(answer.error);
    return Next::kFinish;
  }
  if (answer.settled) {
    ShowLabel(true);
  } else {
    // The area was cleared before the question, so the kept lines have to be drawn again.
    DrawLinesFrom(kFirstPadRow);  // AskPadFile left the file and the lines as they were
  }
  pad_.current_row = kFirstPadRow;
  return Next::kEdit;
}

bool NotePad::ConfirmAbort() {
  screen_.HideCursor();
  bool abort = false;
  // Any key other than Y or N brings the box up again.
  for (;;) {
    const ui::Key key = interface_.MessageBox(37, 3, ui::kWhite, ui::kRed, 9, " Abort? ");
    if (key == 'Y' || key == 'y' || key == 'N' || key == 'n') {
      abort = key == 'Y' || key == 'y';
      break;
    }
  }
  screen_.ShowCursor();
  return abort;
}

// The file's name on the bottom edge: " NAME " at first, centred in 14
// columns after another file is loaded; cut so that it stays in those 14.
void NotePad::ShowLabel(bool centred) {
  std::string name = os::NameWithExtension(pad_.file_name);
  std::string label;
  if (centred) {
    // The minimum makes resize only cut here, never pad.
    name.resize(std::min(name.size(), kLabelWidth));
    // "NOTES.TXT" has 9 characters, so (14 - 9) / 2 = 2 blanks go before it and the resize below
    // adds 3 after. The full 14 columns also cover an earlier, longer label.
    label = std::string((kLabelWidth - name.size()) / 2, ' ') + name;
    label.resize(kLabelWidth, ' ');
  } else {
    // Two of the 14 columns are kept for the blanks around the name, leaving 12.
    name.resize(std::min(name.size(), kLabelWidth - 2));
    label = " " + name + " ";
  }
  screen_.PutText(kLabelColumn, 23, ui::kMagenta, ui::kLightGrey, label);
}

void NotePad::DrawLine(int row) {
  // Cleared first because PutText gets only the line's own characters, and a longer text may have
  // stood there.
  screen_.ClearArea(kTextColumn, row, kTextColumn + kPadLineWidth - 1, row, text_fg_,
                    ui::kLightGrey);
  screen_.PutText(kTextColumn, row, text_fg_, ui::kLightGrey, Line(row));
}

void NotePad::DrawLinesFrom(int row) {
  for (int r = row; r <= kLastPadRow; ++r) DrawLine(r);
}

}  // namespace

NotePadResult ShowNotePad(ui::Interface& interface, os::FileSystem& files, NotePadState& pad) {
  return NotePad(interface, files, pad).Run();
}

}  // namespace tools
