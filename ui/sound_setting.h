// The speaker chosen by the SAGEKEEP_SOUND setting.
#pragma once

#include <memory>
#include <string_view>

#include "ui/sound.h"

namespace ui {

class Console;

// "off" (in any case): silent; "bell" or anything else (unset included): the terminal bell,
// at most once per tone sequence.
std::unique_ptr<Sound> MakeSound(Console& console, std::string_view setting);
// The same with the setting read from the environment.
std::unique_ptr<Sound> MakeSound(Console& console);

}  // namespace ui
