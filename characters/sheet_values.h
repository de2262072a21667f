// The character sheet's edit copy: one variable per sheet field, of the
// field's kind (texts as strings, reals as doubles). The sheet forms edit
// these variables, never the stored record; LoadSheet and StoreSheet copy
// between the two.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "characters/character_record.h"

namespace characters {

struct SheetValues {
  std::string Name;
  std::string PCStatus;
  std::string Race;
  std::string Sex;
  std::string Age;
  std::string Hair;
  std::string Eyes;
  std::string Height;
  std::string Weight;
  std::string Skin;
  std::string Class;
  std::uint8_t Level = 0;
  std::string ArmorClass;
  std::string HitBonus;
  std::string DamageBonus;
  std::uint16_t MaxHitPoints = 0;
  std::uint16_t TotalHitPoints = 0;
  std::string Strength;
  std::uint8_t Intelligence = 0;
  std::uint8_t Wisdom = 0;
  std::uint8_t Dexterity = 0;
  std::uint8_t Constitution = 0;
  std::uint8_t Charisma = 0;
  std::uint8_t Speed = 0;
  std::uint8_t Perception = 0;
  std::uint8_t Comeliness = 0;
  std::uint8_t Will = 0;
  std::uint8_t Renown = 0;
  std::array<std::string, kAbilityCount> Saves;
  std::string Alignment;
  std::string Origin;
  std::string SocialStatus;
  std::string Deity;
  std::array<std::string, kSkillLines> Skills;
  std::string Vision;
  std::string Resistances;
  std::array<std::string, kLanguageLines> Languages;
  std::array<std::int32_t, kCoinKinds> Money{};
  double StartingXP = 0;
  double CombatXP = 0;
  double TreasureXP = 0;
  double OtherXP = 0;
  std::uint8_t XPBonus = 0;
  std::array<std::string, kGearLines> Gear;
  std::array<std::int16_t, kGearLines> GearWeight{};
  std::array<std::string, kWeaponLines> Weapons;
  std::array<std::string, kWeaponLines> WeaponDamage;
  std::array<std::string, kMagicItemLines> MagicItems;
  std::array<std::string, kPsionicLines> Psionics;

  bool operator==(const SheetValues&) const = default;
};

// Copies every field of `record` into `sheet`. A stored Strength of at most
// two characters is loaded right-justified in two characters and followed by
// four blanks (" 9    "); a longer one unchanged.
void LoadSheet(const CharacterRecord& record, SheetValues& sheet);

// Sets RecStatus to 0 and copies every variable of `sheet` into `record`;
// texts are cut to their field's length (the bytes behind each text stay as
// the record had them), StartingXP is stored as its whole part (cut towards
// zero) and every real rounded to the nearest 6-byte real.
void StoreSheet(const SheetValues& sheet, CharacterRecord& record);

}  // namespace characters
