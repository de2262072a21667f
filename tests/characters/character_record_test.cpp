/*
 * Pins the byte layout of a stored character record. Texts and numbers are set through the
 * record's fields, encoded, and looked up at fixed offsets in the bytes; decoding must then give
 * an equal record. Other tests go the opposite way, from arbitrary bytes through a record and
 * back, or compare a whole encoded record. Together they hold the format still: a field that
 * moves, grows or changes its byte order fails here.
 */
#include "characters/character_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace characters {
namespace {

// The top byte is widened to unsigned before its shift: as a promoted int, a value of 0x80 or more
// shifted by 24 would run into the sign bit. The lower three bytes fit an int.
std::uint32_t Uint32At(const RecordBytes& bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t Uint16At(const RecordBytes& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// The offset is that of the length byte, with the text starting one byte later; max_length does
// not count the length byte. The function hides the field's type, so fields of different lengths
// fit one list.
struct TextField {
  std::size_t offset;
  std::size_t max_length;
  std::function<void(CharacterRecord&, const std::string&)> assign;
};

// The room is taken from the field's own type, while the offset is written out as the independent
// expectation. Name at 4 has a length byte and 30 characters, which puts the next field at 35.
#define TEXT_FIELD(offset, field)                                           \
  TextField {                                                               \
    offset, decltype(CharacterRecord::field)::kMaxLength,                   \
        [](CharacterRecord& r, const std::string& t) { r.field.Assign(t); } \
  }
// The stride counts the length byte too: the second language lies at 868 + 58 = 926. The index is
// captured by value because the functions are called after the loop has ended. The macro needs a
// local vector named fields.
#define TEXT_ARRAY(offset, stride, field, count)                                             \
  for (std::size_t i = 0; i < count; ++i) {                                                  \
    fields.push_back(                                                                        \
        TextField{offset + stride * i, CharacterRecord{}.field[0].kMaxLength,                \
                  [i](CharacterRecord& r, const std::string& t) { r.field[i].Assign(t); }}); \
  }

// Every text field of the record with the offset its table gives.
std::vector<TextField> TextFields() {
  std::vector<TextField> fields = {
      TEXT_FIELD(4, Name),        TEXT_FIELD(35, PCStatus),     TEXT_FIELD(39, Race),
      TEXT_FIELD(60, Sex),        TEXT_FIELD(62, Age),          TEXT_FIELD(68, Hair),
      TEXT_FIELD(89, Eyes),       TEXT_FIELD(107, Height),      TEXT_FIELD(125, Weight),
      TEXT_FIELD(143, Skin),      TEXT_FIELD(161, Class),       TEXT_FIELD(180, ArmorClass),
      TEXT_FIELD(184, HitBonus),  TEXT_FIELD(193, DamageBonus), TEXT_FIELD(206, Strength),
      TEXT_FIELD(256, Alignment), TEXT_FIELD(276, Origin),      TEXT_FIELD(296, SocialStatus),
      TEXT_FIELD(311, Deity),     TEXT_FIELD(752, Vision),      TEXT_FIELD(810, Resistances),
  };
  // Eleven saves of 3 bytes fill 223 to 255, and Alignment follows at 256.
  TEXT_ARRAY(223, 3, Saves, 11);
  TEXT_ARRAY(326, 71, Skills, 6);
  TEXT_ARRAY(868, 58, Languages, 2);
  // Eighteen lines of 62 bytes end at 2144. The gear weights take 2145 to 2180, two bytes each,
  // before the weapons start.
  TEXT_ARRAY(1029, 62, Gear, 18);
  TEXT_ARRAY(2181, 56, Weapons, 6);
  TEXT_ARRAY(2517, 7, WeaponDamage, 6);
  TEXT_ARRAY(2559, 70, MagicItems, 6);
  TEXT_ARRAY(2979, 53, Psionics, 7);
  return fields;
}

// A distinct text for field k: its own first byte, cut to the field's room.
std::string TextFor(std::size_t k, std::size_t max_length) {
  // The 83 fields get the characters 33 to 115, all different and printable.
  std::string text(1, static_cast<char>(33 + k));
  // A field with room for one character, such as Sex, gets nothing appended. The room must be at
  // least 1, or the subtraction would wrap round.
  text.append("yz~", std::min<std::size_t>(3, max_length - 1));
  return text;
}

TEST(CharacterRecordTest, TextsLieAtTheirOffsets) {
  const std::vector<TextField> fields = TextFields();
  CharacterRecord record;
  // All fields are filled before encoding, so two that overlapped would spoil each other's bytes
  // and be noticed.
  for (std::size_t k = 0; k < fields.size(); ++k) {
    fields[k].assign(record, TextFor(k, fields[k].max_length));
  }
  const RecordBytes bytes = EncodeRecord(record);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string text = TextFor(k, fields[k].max_length);
    const std::size_t at = fields[k].offset;
    SCOPED_TRACE("text at offset " + std::to_string(at));
    EXPECT_EQ(bytes[at], text.size());
    EXPECT_EQ(std::string(bytes.begin() + at + 1, bytes.begin() + at + 1 + text.size()), text);
  }
  EXPECT_EQ(DecodeRecord(bytes), record);
}

TEST(CharacterRecordTest, NumbersLieAtTheirOffsetsLittleEndian) {
  CharacterRecord record;
  // Four different bytes, so that any mix-up in their order shows.
  record.RecStatus = 0x01020304;
  record.Level = 201;
  record.MaxHitPoints = 0xBEEF;
  record.TotalHitPoints = 0x1234;
  std::uint8_t* abilities[] = {&record.Intelligence, &record.Wisdom,     &record.Dexterity,
                               &record.Constitution, &record.Charisma,   &record.Speed,
                               &record.Perception,   &record.Comeliness, &record.Will,
                               &record.Renown};
  for (int i = 0; i < 10; ++i) *abilities[i] = static_cast<std::uint8_t>(i + 3);
  for (int i = 0; i < kCoinKinds; ++i) record.Money[i] = 100000000 - i;
  record.StartingXP = Real48::From(1);
  record.CombatXP = Real48::From(-1);
  record.TreasureXP = Real48::From(0.5);
  record.OtherXP = Real48::From(-2.5);
  record.XPBonus = 99;
  for (int i = 0; i < kGearLines; ++i) record.GearWeight[i] = static_cast<std::int16_t>(-1 - i);

  const RecordBytes bytes = EncodeRecord(record);
  EXPECT_EQ((std::vector<int>{bytes[0], bytes[1], bytes[2], bytes[3]}),
            (std::vector<int>{0x04, 0x03, 0x02, 0x01}));
  EXPECT_EQ(bytes[179], 201);
  EXPECT_EQ(Uint16At(bytes, 202), 0xBEEF);
  EXPECT_EQ(Uint16At(bytes, 204), 0x1234);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bytes[213 + i], i + 3);
  for (int i = 0; i < kCoinKinds; ++i) EXPECT_EQ(Uint32At(bytes, 984 + 4 * i), 100000000u - i);
  // Each real takes six bytes, the exponent first and the sign in the top bit of the last. -2.5 is
  // -1.25 times 2, giving exponent 0x82 and a last byte of 0xA0: 0x80 for the sign and 0x20 for
  // the quarter.
  const std::vector<std::pair<std::size_t, std::uint8_t>> reals = {
      {1004, 0x00}, {1010, 0x80}, {1016, 0x00}, {1022, 0xA0}};
  const std::uint8_t exponents[] = {0x81, 0x81, 0x80, 0x82};
  for (std::size_t i = 0; i < reals.size(); ++i) {
    EXPECT_EQ(bytes[reals[i].first], exponents[i]);
    EXPECT_EQ(bytes[reals[i].first + 5], reals[i].second);
  }
  EXPECT_EQ(bytes[1028], 99);
  for (int i = 0; i < kGearLines; ++i) EXPECT_EQ(Uint16At(bytes, 2145 + 2 * i), 0xFFFF - i);
  EXPECT_EQ(DecodeRecord(bytes), record);
}

TEST(CharacterRecordTest, EveryByteSurvivesDecodeAndEncode) {
  // Bytes behind each text's length, a length byte beyond the field's room
  // and reals with a zero exponent but other bits set are all kept.
  std::mt19937 random(7);
  RecordBytes bytes;
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  bytes[4] = 200;  // Name's length byte, beyond its 30 characters
  EXPECT_EQ(EncodeRecord(DecodeRecord(bytes)), bytes);
  // Value() limits the text to the field's room, although the length byte itself is kept as 200.
  EXPECT_EQ(DecodeRecord(bytes).Name.Value().size(), 30u);
}

TEST(CharacterRecordTest, ShorterTextKeepsTheBytesBehindIt) {
  CharacterRecord record;
  record.Name.Assign("ABCDEF");
  record.Name.Assign("XY");
  const RecordBytes bytes = EncodeRecord(record);
  // The length byte is now 2, yet CDEF from the earlier text is still stored behind XY.
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 11), std::string("\x02XYCDEF"));
  EXPECT_EQ(record.Name.Value(), "XY");

  // Sex has room for one character, so the second is dropped.
  record.Sex.Assign("MF");
  EXPECT_EQ(record.Sex.Value(), "M");
}

TEST(CharacterRecordTest, NewCharacterIsBlankButForItsStatus) {
  RecordBytes expected{};
  expected[35] = 3;
  expected[36] = 'N';
  expected[37] = 'P';
  expected[38] = 'C';
  EXPECT_EQ(EncodeRecord(NewCharacter()), expected);
  EXPECT_TRUE(IsLiveRecord(expected));
  // Byte 3 is the top byte of RecStatus. Setting it makes the status nonzero, and the record no
  // longer counts as live.
  expected[3] = 0x80;
  EXPECT_FALSE(IsLiveRecord(expected));
}

}  // namespace
}  // namespace characters
