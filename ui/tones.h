// The program's signals on the speaker.
#pragma once

#include <vector>

#include "ui/sound.h"

namespace ui {

// A chirp rising from 4000 Hz to 5000 Hz in 1 Hz steps: answers a refused key.
std::vector<Tone> ErrorTone();
// n times 700 Hz for 200 ms then 500 Hz for 200 ms; nothing when n ≤ 0.
std::vector<Tone> AlarmTone(int n);
// 800 Hz for 150 ms, then 600 Hz for 100 ms.
std::vector<Tone> Chime();

}  // namespace ui
