#include "ui/sound.h"

#include "ui/console.h"

namespace ui {

void BellSound::Play(const std::vector<Tone>& sequence) {
  for (const Tone& tone : sequence) {
    if (tone.hz > 0 && tone.ms > 0) {
      console_.Bell();
      return;
    }
  }
}

}  // namespace ui
