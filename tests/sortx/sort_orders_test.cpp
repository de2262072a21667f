/*
 * Checks the comparisons that SortOrderFor gives for a key letter, and the field positions inside
 * an encoded record. Each case goes from a Character through RecordOf and EncodeRecord to raw
 * bytes, the form the comparisons take. No engine or data file is involved.
 */
#include "sortx/sort_orders.h"

#include <gtest/gtest.h>

#include "tests/sortx/sortx_fixture.h"

namespace sortx::testing {
namespace {

// The expected outcome for a pair; kEqual means that neither record sorts before the other.
enum class Expect { kAFirst, kBFirst, kEqual };

TEST(SortOrders, ReadTheFieldsWhereTheRecordStoresThem) {
  const characters::RecordBytes bytes =
      characters::EncodeRecord(RecordOf({"Mara", "half-elf", "Ranger", "PC", 9}));
  // A stored text starts with its length byte: for "Mara" the byte at the offset is 4 and the text
  // is the four bytes after it.
  const auto text = [&](StoredText field) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + field.offset + 1),
                       bytes[field.offset]);
  };
  EXPECT_EQ(text(kStoredName), "Mara");
  EXPECT_EQ(text(kStoredRace), "half-elf");
  EXPECT_EQ(text(kStoredClass), "Ranger");
  EXPECT_EQ(text(kStoredStatus), "PC");
  EXPECT_EQ(bytes[kStoredLevel], 9);
}

// The names are often chosen to pull against the main field. Under C, Abe the thief sorts after
// Zed the Cleric because the class decides; when both are thieves, the name does. Levels compare
// as numbers, so 3 comes before 12.
TEST(SortOrders, EachKeyOrdersAsItsFieldsAndTheNameSay) {
  const struct {
    char key;
    Character a, b;
    Expect expect;
  } cases[] = {
      // Names as stored for P, upper-cased for the others.
      {'N', {"abe", "", "", "PC"}, {"ZED", "", "", "PC"}, Expect::kAFirst},
      {'P', {"abe", "", "", "PC"}, {"ZED", "", "", "PC"}, Expect::kBFirst},
      {'N', {"ALAN"}, {"alan"}, Expect::kEqual},
      {'N', {"Al"}, {"Alan"}, Expect::kAFirst},
      // Bytes compare unsigned: a code page 437 letter after Z.
      {'N', {"\x82mile"}, {"Zed"}, Expect::kBFirst},
      {'R', {"Zed", "dwarf"}, {"Abe", "Elf"}, Expect::kAFirst},
      {'R', {"carl", "Human"}, {"Bob", "HUMAN"}, Expect::kBFirst},
      {'C', {"Abe", "", "thief"}, {"Zed", "", "Cleric"}, Expect::kBFirst},
      {'C', {"abe", "", "Thief"}, {"Zed", "", "THIEF"}, Expect::kAFirst},
      {'P', {"Zed", "", "", "npc"}, {"Abe", "", "", "PC"}, Expect::kAFirst},
      {'L', {"Zed", "", "", "", 3}, {"Abe", "", "", "", 12}, Expect::kAFirst},
      {'L', {"zed", "", "", "", 200}, {"Abe", "", "", "", 200}, Expect::kBFirst},
      {'L', {"Abe", "", "", "", 7}, {"ABE", "", "", "", 7}, Expect::kEqual},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.key) + " " + c.a.name + " / " + c.b.name);
    const auto less = SortOrderFor(c.key);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(less.has_value());
    const auto a = characters::EncodeRecord(RecordOf(c.a));
    const auto b = characters::EncodeRecord(RecordOf(c.b));
    // Both directions are asked because one false answer cannot tell "after" from "equal"; a tie
    // must give false twice.
    EXPECT_EQ((*less)(a.data(), b.data()), c.expect == Expect::kAFirst);
    EXPECT_EQ((*less)(b.data(), a.data()), c.expect == Expect::kBFirst);
  }
}

// Key letters are matched exactly: N has an order but n has none.
TEST(SortOrders, OnlyTheFiveKeysHaveAnOrder) {
  for (const char key : {'X', 'n', 'Q', '\0'}) EXPECT_FALSE(SortOrderFor(key).has_value()) << key;
}

}  // namespace
}  // namespace sortx::testing
