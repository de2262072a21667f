/*
 * Pins the tone sequences: 1001 error tones running from 4000 to 5000, four alarm tones for a
 * count of 2, none for zero or less, and the two-tone chime.
 */
#include "ui/tones.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui {
namespace {

TEST(Tones, Sequences) {
  const auto error = ErrorTone();
  ASSERT_EQ(error.size(), 1001u);
  EXPECT_EQ(error.front().hz, 4000);
  EXPECT_EQ(error.back().hz, 5000);
  EXPECT_TRUE(AlarmTone(0).empty());
  EXPECT_TRUE(AlarmTone(-3).empty());
  EXPECT_EQ(AlarmTone(2), (std::vector<Tone>{{700, 200}, {500, 200}, {700, 200}, {500, 200}}));
  EXPECT_EQ(Chime(), (std::vector<Tone>{{800, 150}, {600, 100}}));
}

}  // namespace
}  // namespace ui
