/*
 * Computes the sheet's derived figures from the stored values on each call, so no total can go
 * stale.
 */
#include "printout/sheet_totals.h"

namespace printout {

double ExperienceBonus(const characters::SheetValues& v) {
  // Dividing by 100.0 keeps fractions: 10 percent of 755 gives 75.5.
  return v.XPBonus / 100.0 * (v.CombatXP + v.TreasureXP + v.OtherXP);
}

double ExperienceTotal(const characters::SheetValues& v) {
  return v.StartingXP + v.CombatXP + v.TreasureXP + v.OtherXP + ExperienceBonus(v);
}

std::int32_t TotalWeight(const characters::SheetValues& v) {
  std::int32_t total = 0;
  for (const std::int16_t weight : v.GearWeight) total += weight;
  return total;
}

}  // namespace printout
