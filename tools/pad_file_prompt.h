// The note pad's question for its file: a name typed into a small window,
// or chosen from the ".PAD" files of the current directory.
#pragma once

#include <optional>

#include "os/file_system.h"
#include "tools/note_pad.h"
#include "tools/pad_file.h"
#include "ui/interface.h"

namespace tools {

struct PadFileAnswer {
  bool settled = false;               // false: left with Esc, nothing changed
  std::optional<PadFileError> error;  // the settled file could not be read
};

// Asks for the pad's file. A plain name (pad_file_name.h) gets ".PAD"; an
// empty name or any other opens the chooser on "*.PAD", and leaving the
// chooser asks again. A file that does not exist is offered for creation
// ("File does not exist, create it?", Y to settle); it is made only when
// the pad is saved. Once settled, pad.file_name is the file and pad.lines
// its lines (drawn from column 10 in text_fg on light grey), or empty lines
// for a new file. A name that does not exist as written is looked up without
// regard to case (pads copied from old disks in lower case are found), and
// pad.file_name then has the entry's own name.
PadFileAnswer AskPadFile(ui::Interface& interface, os::FileSystem& files, NotePadState& pad,
                         int text_fg);

}  // namespace tools
