#include "ui/tones.h"

namespace ui {

std::vector<Tone> ErrorTone() {
  std::vector<Tone> tones;
  tones.reserve(1001);
  // Each step lasts well under a millisecond on the speaker; 1 ms is the
  // shortest duration a Tone can name.
  for (int hz = 4000; hz <= 5000; ++hz) tones.push_back({hz, 1});
  return tones;
}

std::vector<Tone> AlarmTone(int n) {
  std::vector<Tone> tones;
  for (int i = 0; i < n; ++i) {
    tones.push_back({700, 200});
    tones.push_back({500, 200});
  }
  return tones;
}

std::vector<Tone> Chime() { return {{800, 150}, {600, 100}}; }

}  // namespace ui
