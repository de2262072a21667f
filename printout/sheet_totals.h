// The figures the character sheet computes from its values: the experience
// bonus and total of page 2 and the gear weight of page 3, the same on the
// screen pages and on the printout.
#pragma once

#include <cstdint>

#include "characters/sheet_values.h"

namespace printout {

// Experience bonus: XPBonus percent of the combat, treasure and other
// experience (starting experience earns none).
double ExperienceBonus(const characters::SheetValues& values);
// All four experience figures plus the bonus.
double ExperienceTotal(const characters::SheetValues& values);
// The sum of the 18 gear weights, added in 32 bits.
std::int32_t TotalWeight(const characters::SheetValues& values);

}  // namespace printout
