// The pop-up note pad that the F6 hot key opens over any screen: 20 lines of
// 60 characters kept in a ".PAD" file of the current directory (see
// pad_file.h), edited a line at a time.
//
// Keys while editing (besides the line editor's own, pad_line.h): Enter and
// Down go to the next line, Up to the previous one (both wrap around),
// PgUp/PgDn to the first/last line; Ctrl-D deletes the line and moves the
// lines below it up; Ctrl-F saves and asks for another file; Esc or Alt-A
// ask " Abort? " and Y leaves without saving; Ctrl-Z or F10 save and leave;
// Alt-P prints the pad; Alt-C empties every line; F1 shows the keys.
//
// A word wrapped at the end of a line goes to the line below when that is
// empty; when it holds text, the lines below move down one to make room for
// the word, if the last line is empty; otherwise (the pad is full, or the
// wrap was on the last line) the word stays where it was, the line is full,
// and an error tone says so. A wrapped word is never lost.
//
// Ctrl-F saves the pad to its file, then asks for the next one; leaving that
// question with Esc keeps the file and the lines the pad had.
#pragma once

#include <optional>
#include <string>

#include "os/file_system.h"
#include "tools/pad_file.h"
#include "ui/interface.h"

namespace tools {

inline constexpr int kFirstPadRow = 3;
inline constexpr int kLastPadRow = 22;

// What one opening of the pad works on. ShowNotePad starts it afresh, so
// nothing survives between openings but the files; a pad opened on top of
// another (F6 pressed inside it) needs a state of its own.
struct NotePadState {
  PadLines lines;         // pad line k is on screen row k + 2
  std::string file_name;  // as typed with ".PAD" added, or the chooser's full path
  int current_row = kFirstPadRow;
};

struct NotePadResult {
  // Set when reading or saving a pad file failed: the pad has closed (screen
  // and cursor restored, the old file untouched), and the caller must pass
  // the failure on as a runtime error of the program.
  std::optional<PadFileError> error;
};

// Opens the note pad over the current screen, asks for a file and lets the
// referee edit it until the pad is saved or abandoned. On return the screen,
// the cursor position and the cursor shape are exactly as before. When no
// window can be opened (all saved-window slots in use) it returns at once
// without drawing.
// Its files are read and written through `files`.
NotePadResult ShowNotePad(ui::Interface& interface, os::FileSystem& files, NotePadState& pad);

}  // namespace tools
