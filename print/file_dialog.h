// The file dialog: which print file a character sheet is written to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "os/file_system.h"
#include "ui/interface.h"

namespace print {

// Asks for the print file's name in a small window with " Filename: " on
// its top border and ".PRN" behind the field, offering the name made from
// the character's (see OfferedFileName). An empty name or one that breaks
// the rules of IsPrintFileName is asked for again, offered afresh, without
// a message. When NAME.PRN exists (its name matched without regard to
// case), asks " File already exists.  Overwrite it? " (yes offered): no
// starts the dialog again. Returns "NAME.PRN", or nullopt after Esc at the
// name or the question, which clears the work area (rows 6–25). The cursor
// is left hidden.
std::optional<std::string> AskPrintFileName(ui::Interface& interface, os::FileSystem& files,
                                            std::string_view character_name);

}  // namespace print
