// How tests show a Screen: a failing comparison of two whole screens names
// the rows that differ (their text, then their colours as fg/bg hex pairs)
// and the cursor, instead of printing two 2,000-cell dumps.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "ui/screen.h"

namespace ui {

// GoogleTest's printer for a Screen: the rows that are not blank, numbered,
// and the cursor.
void PrintTo(const Screen& screen, std::ostream* out);

}  // namespace ui

namespace ui::testing {

// For EXPECT_PRED_FORMAT2: passes when the screens are equal cell for cell
// and in the cursor; otherwise lists every row that differs.
::testing::AssertionResult ScreensEqual(const char* actual_text, const char* expected_text,
                                        const Screen& actual, const Screen& expected);

}  // namespace ui::testing

#define EXPECT_SCREEN_EQ(actual, expected) \
  EXPECT_PRED_FORMAT2(::ui::testing::ScreensEqual, actual, expected)
