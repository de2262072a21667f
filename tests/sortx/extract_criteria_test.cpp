/*
 * Checks two rules of an extraction: which characters a criterion selects, and which names are
 * accepted for the target database.
 */
#include "sortx/extract_criteria.h"

#include <gtest/gtest.h>

#include "sortx/extract.h"
#include "tests/sortx/sortx_fixture.h"

namespace sortx::testing {
namespace {

// A text criterion has to equal the whole field after the field alone is turned into capitals, so
// "half-elf" matches "HALF-ELF", but "Ranger" as the criterion does not match. A level criterion
// leaves the text empty and compares the number, with the limit included: level 7 passes both at
// least 7 and at most 7.
TEST(ExtractCriteria, MatchTheWholeFieldUpperCasedOrTheLevel) {
  const Character mara{"Mara of the Vale", "half-elf", "Ranger", "pc", 7};
  const struct {
    Criterion criterion;
    bool matches;
  } cases[] = {
      {{ExtractField::kName, "MARA OF THE VALE"}, true},
      {{ExtractField::kName, "MARA"}, false},  // no prefix matching
      {{ExtractField::kName, "MARA OF THE VALE "}, false},
      {{ExtractField::kRace, "HALF-ELF"}, true},
      {{ExtractField::kRace, "HALF"}, false},
      {{ExtractField::kClass, "RANGER"}, true},
      {{ExtractField::kClass, "Ranger"}, false},  // the text is in capitals
      {{ExtractField::kStatus, "PC"}, true},
      {{ExtractField::kStatus, "NPC"}, false},
      {{ExtractField::kLevel, "", 7, LevelTest::kAtLeast}, true},
      {{ExtractField::kLevel, "", 8, LevelTest::kAtLeast}, false},
      {{ExtractField::kLevel, "", 0, LevelTest::kAtLeast}, true},
      {{ExtractField::kLevel, "", 7, LevelTest::kAtMost}, true},
      {{ExtractField::kLevel, "", 6, LevelTest::kAtMost}, false},
      {{ExtractField::kLevel, "", 7, LevelTest::kEqual}, true},
      {{ExtractField::kLevel, "", 32000, LevelTest::kEqual}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Matches(c.criterion, RecordOf(mara)), c.matches)
        << static_cast<int>(c.criterion.field) << " " << c.criterion.text << " "
        << c.criterion.level;
  }
}

TEST(ExtractCriteria, TargetNamesKeepToTheAllowedCharacters) {
  for (const char* good : {"NEW", "A1", "!#$%&()-", "@^_`{}", "lower"}) {
    EXPECT_TRUE(IsAllowedTargetName(good)) << good;
  }
  // A dot, a blank, a slash and wildcards are refused, as are "+", "~" and a byte outside ASCII,
  // while small letters pass.
  for (const char* bad : {"A.B", "A B", "A/B", "A*", "A?", "\x82", "A+B", "~"}) {
    EXPECT_FALSE(IsAllowedTargetName(bad)) << bad;
  }
}

}  // namespace
}  // namespace sortx::testing
