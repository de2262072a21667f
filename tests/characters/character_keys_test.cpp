/*
 * Checks that index keys are cut to a given length and that a to z alone are raised to capitals,
 * and that a record's four keys come from its name, race, class and status.
 */
#include "characters/character_keys.h"

#include <gtest/gtest.h>

namespace characters {
namespace {

// The long race shows the cut: its first 20 characters end in the middle of a word, at NORT.
TEST(CharacterKeysTest, UpperCasesOnlyAToZAndCutsWithoutTrimming) {
  const struct {
    std::string text;
    std::size_t length;
    std::string key;
  } cases[] = {
      {"aragorn", 30, "ARAGORN"},
      {"`az{@[", 30, "`AZ{@["},    // neighbours of a–z stay
      {"\x82lan", 30, "\x82LAN"},  // é (code page 437) stays
      {" elf ", 20, " ELF "},      // blanks kept
      {"half-elf of the northern marches", 20, "HALF-ELF OF THE NORT"},
      {"npc", 3, "NPC"},
      {"", 17, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyForm(c.text, c.length), c.key) << c.text;
}

// The status is not assigned here; its NPC comes from NewCharacter.
TEST(CharacterKeysTest, EachKeyComesFromItsField) {
  CharacterRecord record = NewCharacter();
  record.Name.Assign(std::string(30, 'n'));
  record.Race.Assign("Elf");
  record.Class.Assign("fighter/magic-user");  // 18 characters, cut to the field's 17
  EXPECT_EQ(NameKey(record), std::string(30, 'N'));
  EXPECT_EQ(RaceKey(record), "ELF");
  EXPECT_EQ(ClassKey(record), "FIGHTER/MAGIC-USE");
  EXPECT_EQ(StatusKey(record), "NPC");
}

}  // namespace
}  // namespace characters
