// The character record: one character of a campaign, stored as one
// fixed-size record of the database's data file.
//
// On disk the record is 3350 bytes, its fields packed one behind the other,
// integers little-endian. "text N" is a length byte and room for N code page
// 437 characters (see fixed_text.h); "real" is the 6-byte real of real48.h.
//
//   Offset          Size  Field                      Type
//   0               4     RecStatus                  long (0 = live)
//   4               31    Name                       text 30
//   35              4     PCStatus                   text 3
//   39              21    Race                       text 20
//   60              2     Sex                        text 1
//   62              6     Age                        text 5
//   68              21    Hair                       text 20
//   89              18    Eyes                       text 17
//   107             18    Height                     text 17
//   125             18    Weight                     text 17
//   143             18    Skin                       text 17
//   161             18    Class                      text 17
//   179             1     Level                      byte
//   180             4     ArmorClass                 text 3
//   184             9     HitBonus                   text 8
//   193             9     DamageBonus                text 8
//   202             2     MaxHitPoints               word
//   204             2     TotalHitPoints             word
//   206             7     Strength                   text 6
//   213–222         1 ea. Intelligence, Wisdom, Dexterity, Constitution,
//                         Charisma, Speed, Perception, Comeliness, Will,
//                         Renown                     byte
//   223 + 3i        3 ea. Saves[0..10]               text 2
//   256             20    Alignment                  text 19
//   276             20    Origin                     text 19
//   296             15    SocialStatus               text 14
//   311             15    Deity                      text 14
//   326 + 71i       71 ea Skills[0..5]               text 70
//   752             58    Vision                     text 57
//   810             58    Resistances                text 57
//   868 + 58i       58 ea Languages[0..1]            text 57
//   984 + 4i        4 ea. Money[0..4] (PP GP EP SP CP) long
//   1004            6     StartingXP                 real
//   1010            6     CombatXP                   real
//   1016            6     TreasureXP                 real
//   1022            6     OtherXP                    real
//   1028            1     XPBonus                    byte (percent)
//   1029 + 62i      62 ea Gear[0..17]                text 61
//   2145 + 2i       2 ea. GearWeight[0..17]          integer (signed 16-bit)
//   2181 + 56i      56 ea Weapons[0..5]              text 55
//   2517 + 7i       7 ea. WeaponDamage[0..5]         text 6
//   2559 + 70i      70 ea MagicItems[0..5]           text 69
//   2979 + 53i      53 ea Psionics[0..6]             text 52
//
// Arrays are indexed from 0 here: Saves[0] is the save beside Strength,
// Saves[10] the one beside Renown.
//
// RecStatus belongs to the data-file engine: a record the program stores has
// 0 there, and the engine writes its free-chain link (never 0) into a record
// it frees.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "characters/fixed_text.h"
#include "characters/real48.h"

namespace characters {

inline constexpr std::size_t kCharacterRecordSize = 3350;
using RecordBytes = std::array<std::uint8_t, kCharacterRecordSize>;

inline constexpr int kAbilityCount = 11;  // Strength … Renown
inline constexpr int kSkillLines = 6;
inline constexpr int kLanguageLines = 2;
inline constexpr int kCoinKinds = 5;
inline constexpr int kGearLines = 18;
inline constexpr int kWeaponLines = 6;
inline constexpr int kMagicItemLines = 6;
inline constexpr int kPsionicLines = 7;

struct CharacterRecord {
  std::int32_t RecStatus = 0;
  FixedText<30> Name;
  FixedText<3> PCStatus;
  FixedText<20> Race;
  FixedText<1> Sex;
  FixedText<5> Age;
  FixedText<20> Hair;
  FixedText<17> Eyes;
  FixedText<17> Height;
  FixedText<17> Weight;
  FixedText<17> Skin;
  FixedText<17> Class;
  std::uint8_t Level = 0;
  FixedText<3> ArmorClass;
  FixedText<8> HitBonus;
  FixedText<8> DamageBonus;
  std::uint16_t MaxHitPoints = 0;
  std::uint16_t TotalHitPoints = 0;
  FixedText<6> Strength;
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
  std::array<FixedText<2>, kAbilityCount> Saves{};
  FixedText<19> Alignment;
  FixedText<19> Origin;
  FixedText<14> SocialStatus;
  FixedText<14> Deity;
  std::array<FixedText<70>, kSkillLines> Skills{};
  FixedText<57> Vision;
  FixedText<57> Resistances;
  std::array<FixedText<57>, kLanguageLines> Languages{};
  std::array<std::int32_t, kCoinKinds> Money{};
  Real48 StartingXP;
  Real48 CombatXP;
  Real48 TreasureXP;
  Real48 OtherXP;
  std::uint8_t XPBonus = 0;
  std::array<FixedText<61>, kGearLines> Gear{};
  std::array<std::int16_t, kGearLines> GearWeight{};
  std::array<FixedText<55>, kWeaponLines> Weapons{};
  std::array<FixedText<6>, kWeaponLines> WeaponDamage{};
  std::array<FixedText<69>, kMagicItemLines> MagicItems{};
  std::array<FixedText<52>, kPsionicLines> Psionics{};

  bool operator==(const CharacterRecord&) const = default;
};

// The record's 3350 bytes, and back. Decoding keeps every byte, so a record
// decoded and encoded again is byte for byte what was read.
RecordBytes EncodeRecord(const CharacterRecord& record);
CharacterRecord DecodeRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes);

// A stored record is live while its first four bytes (RecStatus) are 0.
bool IsLiveRecord(std::span<const std::uint8_t, kCharacterRecordSize> bytes);

// A new character: every text empty, every number and real 0, PCStatus "NPC".
CharacterRecord NewCharacter();

}  // namespace characters
