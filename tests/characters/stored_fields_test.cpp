/*
 * Compares keys and level read straight from the record bytes with those of the decoded record.
 * The decoded path serves as the reference, first for random and damaged bytes, then for a
 * character with known fields.
 */
#include "characters/stored_fields.h"

#include <gtest/gtest.h>

#include <random>

namespace characters {
namespace {

// Seeded random records: every length byte, lower and upper case, bytes
// outside ASCII, over-long length bytes of damaged records.
TEST(StoredFieldsTest, GiveWhatTheDecodedRecordGives) {
  std::mt19937 random(1234);
  for (int i = 0; i < 500; ++i) {
    RecordBytes bytes{};
    for (std::uint8_t& byte : bytes)
      byte = static_cast<std::uint8_t>("aZb Y\x81\x00q"[random() % 8]);
    for (const std::size_t length_at : {4, 35, 39, 161}) {
      // Odd rounds use the whole byte range and so reach lengths far beyond a field; even rounds
      // stay below 32, near plausible lengths.
      bytes[length_at] = static_cast<std::uint8_t>(random() % (i % 2 ? 256 : 32));
    }
    bytes[179] = static_cast<std::uint8_t>(random());
    const CharacterRecord record = DecodeRecord(bytes);
    EXPECT_EQ(StoredKeys(bytes), KeysOf(record)) << "record " << i;
    EXPECT_EQ(StoredLevel(bytes), record.Level) << "record " << i;
  }
}

TEST(StoredFieldsTest, KeysOfAnAssignedCharacter) {
  CharacterRecord record = NewCharacter();
  record.Name.Assign("Sir Robin of the very long name here");
  record.Race.Assign("half-elf");
  record.Class.Assign("Paladin");
  record.Level = 12;
  const RecordBytes bytes = EncodeRecord(record);
  EXPECT_EQ(StoredKeys(bytes),
            (CharacterKeys{"SIR ROBIN OF THE VERY LONG NAM", "HALF-ELF", "PALADIN", "NPC"}));
  EXPECT_EQ(StoredLevel(bytes), 12);
}

}  // namespace
}  // namespace characters
