/*
 * Plays one two-tone chime through the sound each setting text selects and counts the console's
 * bells: one for the whole sequence, or none for "off" in either case.
 */
#include "ui/sound_setting.h"

#include <gtest/gtest.h>

#include "testing/headless_console.h"

namespace ui {
namespace {

TEST(SoundSetting, OffIsSilentAndAnythingElseRingsOncePerSequence) {
  const std::vector<Tone> chime = {{800, 150}, {600, 100}};
  const struct {
    const char* setting;
    int bells;
  } cases[] = {{"off", 0}, {"OFF", 0}, {"bell", 1}, {"", 1}, {"loud", 1}};
  for (const auto& c : cases) {
    HeadlessConsole console;
    MakeSound(console, c.setting)->Play(chime);
    EXPECT_EQ(console.bells(), c.bells) << '"' << c.setting << '"';
  }
}

}  // namespace
}  // namespace ui
