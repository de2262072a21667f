// Key scripts for the tools' screen tests: K(ui::kHome) + "abc" + K(ui::kEnter).
#pragma once

#include <string>

#include "ui/keys.h"

namespace tools::testing {

inline std::string K(ui::Key key) { return std::string(1, static_cast<char>(key)); }

}  // namespace tools::testing
