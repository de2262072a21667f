// Commands of the browse, the viewer and the listing are letters taken in
// either case.
#pragma once

#include "os/ascii_case.h"
#include "ui/keys.h"

namespace browse {

// Only a–z change: extended codes and typed letters stay as they are.
inline ui::Key UpperKey(ui::Key key) { return os::AsciiUpper(key); }

}  // namespace browse
