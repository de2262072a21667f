/*
 * Copies a character between the stored record and the sheet variables. Both directions use the
 * same walk, ForEachCharacterField, which hands over pairs of stored field and variable; Loader or
 * Storer then picks the conversion by the types of the pair. What the walk cannot express, the
 * Strength layout, RecStatus and the whole StartingXP, is handled around it.
 */
#include "characters/sheet_values.h"

#include <cmath>
#include <type_traits>

#include "characters/character_fields.h"

namespace characters {
namespace {

// The stored integer and its variable must have the same type, or the call does not compile; no
// number is narrowed on the way.
struct Loader {
  template <class Integer>
  requires std::is_integral_v<Integer>
  void operator()(Integer stored, Integer& variable) { variable = stored; }
  template <std::size_t N>
  void operator()(const FixedText<N>& stored, std::string& variable) {
    variable = stored.Value();
  }
  void operator()(const Real48& stored, double& variable) { variable = stored.Value(); }
  template <class Stored, class Variable, std::size_t K>
  void operator()(const std::array<Stored, K>& stored, std::array<Variable, K>& variables) {
    // Each element goes back through the overloads, so an array of texts or numbers is converted
    // by the rule for its element type.
    for (std::size_t i = 0; i < K; ++i) (*this)(stored[i], variables[i]);
  }
};

struct Storer {
  template <class Integer>
  requires std::is_integral_v<Integer>
  void operator()(Integer& stored, Integer variable) { stored = variable; }
  template <std::size_t N>
  void operator()(FixedText<N>& stored, const std::string& variable) {
    stored.Assign(variable);
  }
  void operator()(Real48& stored, double variable) { stored = Real48::From(variable); }
  template <class Stored, class Variable, std::size_t K>
  void operator()(std::array<Stored, K>& stored, const std::array<Variable, K>& variables) {
    for (std::size_t i = 0; i < K; ++i) (*this)(stored[i], variables[i]);
  }
};

// A short Strength (a single score such as 9 or 17) is edited in the sheet's
// six-character field as two right-justified characters and four blanks.
std::string SheetStrength(const std::string& stored) {
  // "17" becomes "17" and four blanks, an empty Strength six blanks, while "18/50" passes
  // unchanged.
  if (stored.size() > 2) return stored;
  return std::string(2 - stored.size(), ' ') + stored + "    ";
}

}  // namespace

void LoadSheet(const CharacterRecord& record, SheetValues& sheet) {
  Loader loader;
  ForEachCharacterField(loader, record, sheet);
  // Has to follow the walk, which sets Strength. StoreSheet does not take the added blanks off
  // again.
  sheet.Strength = SheetStrength(sheet.Strength);
}

void StoreSheet(const SheetValues& sheet, CharacterRecord& record) {
  // Marks the record as live, even when it was a free one before.
  record.RecStatus = 0;
  Storer storer;
  ForEachCharacterField(storer, record, sheet);
  // Must come after the walk, which has stored StartingXP with its fraction: 1250.75 is replaced
  // by 1250 here.
  record.StartingXP = Real48::From(std::trunc(sheet.StartingXP));
}

}  // namespace characters
