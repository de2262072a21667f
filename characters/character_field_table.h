// The character's fields, one row each in storage order (the order of
// ForEachCharacterField): the name in the record, the name in the export's
// JSON and CSV, how the record stores it, and the rules the character
// sheet's forms put on typing it. The record codec is checked against the
// stored types and lengths when the program is compiled; the import's checks
// and the export's names come from here; a test holds each sheet form to its
// row.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace characters {

enum class StoredType {
  kText,     // FixedText<length>, code page 437
  kByte,     // std::uint8_t
  kWord,     // std::uint16_t
  kInteger,  // std::int16_t
  kLong,     // std::int32_t
  kReal,     // Real48
};

struct CharacterField {
  std::string_view record_name;  // "StartingXP"
  std::string_view export_name;  // "starting_xp"; a list's CSV columns add "_1", "_2", …
  StoredType type = StoredType::kText;
  std::size_t length = 0;  // texts: the characters the record holds
  std::size_t count = 1;   // more than 1: a list of that many values
  // The sheet's picture of the field (text/picture.h): its input positions
  // take the characters the picture takes, "!" upper-cased.
  std::string_view picture;
  // The only characters the sheet lets through besides the picture's rule,
  // as they are stored; empty: no further restriction.
  std::string_view allowed;
  // Numbers: the sheet's range.
  double lowest = 0, highest = 0;
  // The record keeps only whole numbers here (the sheet stores a real's
  // whole part).
  bool whole_real = false;

  constexpr bool IsText() const { return type == StoredType::kText; }
  constexpr bool CapitalFirst() const { return !picture.empty() && picture[0] == '!'; }
};

inline constexpr std::string_view kNumberFieldKeys = "-./0123456789";

// A text field, as long as its picture.
constexpr CharacterField TextField(std::string_view record_name, std::string_view export_name,
                                   std::size_t count, std::string_view picture,
                                   std::string_view allowed = {}) {
  return {record_name, export_name, StoredType::kText, picture.size(), count, picture, allowed};
}

constexpr CharacterField NumberField(std::string_view record_name, std::string_view export_name,
                                     StoredType type, std::size_t count, std::string_view picture,
                                     double lowest, double highest, bool whole_real = false) {
  return {record_name, export_name, type, 0, count, picture, {}, lowest, highest, whole_real};
}

inline constexpr std::array<CharacterField, 49> kCharacterFields = {
    TextField("Name", "name", 1, "!*****************************"),
    TextField("PCStatus", "pc_status", 1, "!!!", "CNP"),
    TextField("Race", "race", 1, "!*******************"),
    TextField("Sex", "sex", 1, "!", "FM"),
    TextField("Age", "age", 1, "#####"),
    TextField("Hair", "hair", 1, "!*******************"),
    TextField("Eyes", "eyes", 1, "!****************"),
    TextField("Height", "height", 1, "*****************"),
    TextField("Weight", "weight", 1, "*****************"),
    TextField("Skin", "skin", 1, "!****************"),
    TextField("Class", "class", 1, "*****************"),
    NumberField("Level", "level", StoredType::kByte, 1, "###", 0, 255),
    TextField("ArmorClass", "armor_class", 1, "###"),
    TextField("HitBonus", "hit_bonus", 1, "********"),
    TextField("DamageBonus", "damage_bonus", 1, "********"),
    NumberField("MaxHitPoints", "max_hit_points", StoredType::kWord, 1, "#####", 0, 65535),
    NumberField("TotalHitPoints", "total_hit_points", StoredType::kWord, 1, "#####", 0, 65535),
    TextField("Strength", "strength", 1, "******", kNumberFieldKeys),
    NumberField("Intelligence", "intelligence", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Wisdom", "wisdom", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Dexterity", "dexterity", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Constitution", "constitution", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Charisma", "charisma", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Speed", "speed", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Perception", "perception", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Comeliness", "comeliness", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Will", "will", StoredType::kByte, 1, "##", 0, 30),
    NumberField("Renown", "renown", StoredType::kByte, 1, "##", 0, 30),
    TextField("Saves", "saves", 11, "##", kNumberFieldKeys),
    TextField("Alignment", "alignment", 1, "!******************"),
    TextField("Origin", "origin", 1, "!******************"),
    TextField("SocialStatus", "social_status", 1, "!*************"),
    TextField("Deity", "deity", 1, "**************"),
    TextField("Skills", "skills", 6,
              "**********************************************************************"),
    TextField("Vision", "vision", 1, "*********************************************************"),
    TextField("Resistances", "resistances", 1,
              "*********************************************************"),
    TextField("Languages", "languages", 2,
              "*********************************************************"),
    NumberField("Money", "money", StoredType::kLong, 5, "########", 0, 100000000),
    NumberField("StartingXP", "starting_xp", StoredType::kReal, 1, "############", -1000000,
                100000000000.0, true),
    NumberField("CombatXP", "combat_xp", StoredType::kReal, 1, "#########", -100000, 1000000000),
    NumberField("TreasureXP", "treasure_xp", StoredType::kReal, 1, "#########", -100000,
                1000000000),
    NumberField("OtherXP", "other_xp", StoredType::kReal, 1, "#########", -100000, 1000000000),
    NumberField("XPBonus", "xp_bonus", StoredType::kByte, 1, "##", 0, 99),
    TextField("Gear", "gear", 18, "*************************************************************"),
    NumberField("GearWeight", "gear_weight", StoredType::kInteger, 18, "####", 0, 9999),
    TextField("Weapons", "weapons", 6, "*******************************************************"),
    TextField("WeaponDamage", "weapon_damage", 6, "******"),
    TextField("MagicItems", "magic_items", 6,
              "*********************************************************************"),
    TextField("Psionics", "psionics", 7, "****************************************************"),
};

// The row of `export_name`, or nullptr.
const CharacterField* FindCharacterField(std::string_view export_name);

}  // namespace characters
