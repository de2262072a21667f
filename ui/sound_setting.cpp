#include "ui/sound_setting.h"

#include <cstdlib>

namespace ui {

std::unique_ptr<Sound> MakeSound(Console& console, std::string_view setting) {
  const bool off = setting.size() == 3 && (setting[0] | 0x20) == 'o' &&
                   (setting[1] | 0x20) == 'f' && (setting[2] | 0x20) == 'f';
  if (off) return std::make_unique<SilentSound>();
  return std::make_unique<BellSound>(console);
}

std::unique_ptr<Sound> MakeSound(Console& console) {
  const char* setting = std::getenv("SAGEKEEP_SOUND");
  return MakeSound(console, setting != nullptr ? setting : "bell");
}

}  // namespace ui
