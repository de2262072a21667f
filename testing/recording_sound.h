// A speaker for tests: it keeps every tone sequence it is asked to play.
#pragma once

#include <vector>

#include "ui/sound.h"

namespace ui {

class RecordingSound final : public Sound {
 public:
  void Play(const std::vector<Tone>& sequence) override { sequences.push_back(sequence); }
  std::vector<std::vector<Tone>> sequences;
};

}  // namespace ui
