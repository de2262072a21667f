// The speaker: tone sequences (frequency, duration). A terminal cannot play
// tones, so the real service rings the terminal bell at most once per
// sequence, or stays silent; tests record what was asked
// (testing/recording_sound.h).
#pragma once

#include <vector>

namespace ui {

class Console;

struct Tone {
  int hz = 0;
  int ms = 0;
  bool operator==(const Tone&) const = default;
};

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play(const std::vector<Tone>& sequence) = 0;
};

class BellSound final : public Sound {
 public:
  explicit BellSound(Console& console) : console_(console) {}
  void Play(const std::vector<Tone>& sequence) override;

 private:
  Console& console_;
};

class SilentSound final : public Sound {
 public:
  void Play(const std::vector<Tone>&) override {}
};

}  // namespace ui
