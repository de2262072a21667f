#include "ui/sound_setting.h"

#include <cstdlib>

#include "os/ascii_case.h"

namespace ui {

std::unique_ptr<Sound> MakeSound(Console& console, std::string_view setting) {
  const bool off = setting.size() == 3 && os::AsciiLower(setting[0]) == 'o' &&
                   os::AsciiLower(setting[1]) == 'f' && os::AsciiLower(setting[2]) == 'f';
  if (off) return std::make_unique<SilentSound>();
  return std::make_unique<BellSound>(console);
}

std::unique_ptr<Sound> MakeSound(Console& console) {
  const char* setting = std::getenv("SAGEKEEP_SOUND");
  return MakeSound(console, setting != nullptr ? setting : "bell");
}

}  // namespace ui
