// The ten ability scores below Strength on page 1 of the sheet.
#pragma once

#include <array>

namespace sheet {

// Pointers to Intelligence … Renown of `values`, in their order on the sheet
// (const pointers for const values).
template <class Values>
auto AbilityScores(Values& values) {
  return std::array{&values.Intelligence, &values.Wisdom, &values.Dexterity,  &values.Constitution,
                    &values.Charisma,     &values.Speed,  &values.Perception, &values.Comeliness,
                    &values.Will,         &values.Renown};
}

}  // namespace sheet
