#include "characters/sheet_values.h"

#include <cmath>
#include <type_traits>

namespace characters {
namespace {

// Calls `visit(recordField, sheetField)` for every sheet field; RecStatus
// has no sheet variable.
template <class Record, class Sheet, class Visitor>
void ForEachSheetField(Record& r, Sheet& s, Visitor& visit) {
  visit(r.Name, s.Name);
  visit(r.PCStatus, s.PCStatus);
  visit(r.Race, s.Race);
  visit(r.Sex, s.Sex);
  visit(r.Age, s.Age);
  visit(r.Hair, s.Hair);
  visit(r.Eyes, s.Eyes);
  visit(r.Height, s.Height);
  visit(r.Weight, s.Weight);
  visit(r.Skin, s.Skin);
  visit(r.Class, s.Class);
  visit(r.Level, s.Level);
  visit(r.ArmorClass, s.ArmorClass);
  visit(r.HitBonus, s.HitBonus);
  visit(r.DamageBonus, s.DamageBonus);
  visit(r.MaxHitPoints, s.MaxHitPoints);
  visit(r.TotalHitPoints, s.TotalHitPoints);
  visit(r.Strength, s.Strength);
  visit(r.Intelligence, s.Intelligence);
  visit(r.Wisdom, s.Wisdom);
  visit(r.Dexterity, s.Dexterity);
  visit(r.Constitution, s.Constitution);
  visit(r.Charisma, s.Charisma);
  visit(r.Speed, s.Speed);
  visit(r.Perception, s.Perception);
  visit(r.Comeliness, s.Comeliness);
  visit(r.Will, s.Will);
  visit(r.Renown, s.Renown);
  visit(r.Saves, s.Saves);
  visit(r.Alignment, s.Alignment);
  visit(r.Origin, s.Origin);
  visit(r.SocialStatus, s.SocialStatus);
  visit(r.Deity, s.Deity);
  visit(r.Skills, s.Skills);
  visit(r.Vision, s.Vision);
  visit(r.Resistances, s.Resistances);
  visit(r.Languages, s.Languages);
  visit(r.Money, s.Money);
  visit(r.StartingXP, s.StartingXP);
  visit(r.CombatXP, s.CombatXP);
  visit(r.TreasureXP, s.TreasureXP);
  visit(r.OtherXP, s.OtherXP);
  visit(r.XPBonus, s.XPBonus);
  visit(r.Gear, s.Gear);
  visit(r.GearWeight, s.GearWeight);
  visit(r.Weapons, s.Weapons);
  visit(r.WeaponDamage, s.WeaponDamage);
  visit(r.MagicItems, s.MagicItems);
  visit(r.Psionics, s.Psionics);
}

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
  if (stored.size() > 2) return stored;
  return std::string(2 - stored.size(), ' ') + stored + "    ";
}

}  // namespace

void LoadSheet(const CharacterRecord& record, SheetValues& sheet) {
  Loader loader;
  ForEachSheetField(record, sheet, loader);
  sheet.Strength = SheetStrength(sheet.Strength);
}

void StoreSheet(const SheetValues& sheet, CharacterRecord& record) {
  record.RecStatus = 0;
  Storer storer;
  ForEachSheetField(record, sheet, storer);
  record.StartingXP = Real48::From(std::trunc(sheet.StartingXP));
}

}  // namespace characters
