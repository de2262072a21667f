// Commands of the browse, the viewer and the listing are letters taken in
// either case.
#pragma once

#include "os/ascii_case.h"
#include "ui/keys.h"

namespace browse {

inline ui::Key UpperKey(ui::Key key) {
  return static_cast<ui::Key>(os::AsciiUpper(static_cast<char>(key)));
}

}  // namespace browse
