// Every field of the four sheet forms as the engine holds it while the page
// runs: number, place, neighbours, type, picture, range, rules and allowed
// keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"
#include "tests/sheet/sheet_fixture.h"

namespace sheet::testing {
namespace {

// One expected field. The neighbours are field numbers, not places: they name the field that each
// direction leads to. Columns and rows count from 1.
struct FieldRow {
  int id, x, y, up, down, left, right;
  char type;  // t text, b byte, w word, i integer, l long, r real
  // One mark per character, so the length is also the field's width. A leading '!' raises the
  // first letter.
  std::string picture;
  // A double holds every limit used here exactly, up to 100000000000, which would not fit in 32
  // bits. Text rows carry 0, 0, which ExpectFields does not compare.
  double min, max;    // number fields
  // Compared as a whole string, so the letters must stand in the order RuleLetters appends them:
  // E, Z, R, F.
  std::string rules;  // E may be empty, Z blank when zero, R right-justify, F erase on first key
  // KeySet turns this letter into the full set, editing keys included.
  char keys;          // T type set, S sex set, N number set, - none
};

// Spells out the repeated part of a picture: "!" + S(3) is "!***", four places wide.
std::string S(int stars) { return std::string(static_cast<std::size_t>(stars), '*'); }

// Down runs through the fields by number, and from 39 returns to 1; up and left from field 1 land
// on 28. Left and right swap columns in the upper part, 2 to 6 with 7 to 11 and 12 to 14 with 15
// to 17, and from 18 on they follow the numbers as well. Field 1 is the only one without E, so it
// must be filled. The byte scores stop at 30, while field 12 takes the full byte range and 16 and
// 17 the full word range.
const std::vector<FieldRow> kPage1 = {
    {1, 13, 3, 28, 2, 28, 2, 't', "!" + S(29), 0, 0, "ZF", '-'},
    {2, 13, 4, 1, 3, 7, 7, 't', "!!!", 0, 0, "EF", 'T'},
    {3, 13, 5, 2, 4, 8, 8, 't', "!" + S(19), 0, 0, "EF", '-'},
    {4, 13, 6, 3, 5, 9, 9, 't', "!", 0, 0, "E", 'S'},
    {5, 13, 7, 4, 6, 10, 10, 't', "#####", 0, 0, "EF", '-'},
    {6, 13, 8, 5, 7, 11, 11, 't', "!" + S(19), 0, 0, "EF", '-'},
    {7, 62, 4, 6, 8, 2, 2, 't', "!" + S(16), 0, 0, "EF", '-'},
    {8, 62, 5, 7, 9, 3, 3, 't', S(17), 0, 0, "EF", '-'},
    {9, 62, 6, 8, 10, 4, 4, 't', S(17), 0, 0, "EF", '-'},
    {10, 62, 7, 9, 11, 5, 5, 't', "!" + S(16), 0, 0, "EF", '-'},
    {11, 62, 8, 10, 12, 6, 6, 't', S(17), 0, 0, "EF", '-'},
    {12, 20, 10, 11, 13, 15, 15, 'b', "###", 0, 255, "EF", '-'},
    {13, 20, 11, 12, 14, 16, 16, 't', "###", 0, 0, "EF", '-'},
    {14, 20, 12, 13, 15, 17, 17, 't', "********", 0, 0, "EF", '-'},
    {15, 72, 10, 14, 16, 12, 12, 't', "********", 0, 0, "EF", '-'},
    {16, 72, 11, 15, 17, 13, 13, 'w', "#####", 0, 65535, "EF", '-'},
    {17, 72, 12, 16, 18, 14, 14, 'w', "#####", 0, 65535, "EF", '-'},
    {18, 21, 14, 17, 19, 17, 19, 't', "******", 0, 0, "EF", 'N'},
    {19, 29, 14, 18, 20, 18, 20, 't', "##", 0, 0, "ERF", 'N'},
    {20, 21, 15, 19, 21, 19, 21, 'b', "##", 0, 30, "ERF", '-'},
    {21, 29, 15, 20, 22, 20, 22, 't', "##", 0, 0, "ERF", 'N'},
    {22, 21, 16, 21, 23, 21, 23, 'b', "##", 0, 30, "ERF", '-'},
    {23, 29, 16, 22, 24, 22, 24, 't', "##", 0, 0, "ERF", 'N'},
    {24, 21, 17, 23, 25, 23, 25, 'b', "##", 0, 30, "ERF", '-'},
    {25, 29, 17, 24, 26, 24, 26, 't', "##", 0, 0, "ERF", 'N'},
    {26, 21, 18, 25, 27, 25, 27, 'b', "##", 0, 30, "ERF", '-'},
    {27, 29, 18, 26, 28, 26, 28, 't', "##", 0, 0, "ERF", 'N'},
    {28, 21, 19, 27, 29, 27, 29, 'b', "##", 0, 30, "ERF", '-'},
    {29, 29, 19, 28, 30, 28, 30, 't', "##", 0, 0, "ERF", 'N'},
    {30, 21, 20, 29, 31, 29, 31, 'b', "##", 0, 30, "ERF", '-'},
    {31, 29, 20, 30, 32, 30, 32, 't', "##", 0, 0, "ERF", 'N'},
    {32, 21, 21, 31, 33, 31, 33, 'b', "##", 0, 30, "ERF", '-'},
    {33, 29, 21, 32, 34, 32, 34, 't', "##", 0, 0, "ERF", 'N'},
    {34, 21, 22, 33, 35, 33, 35, 'b', "##", 0, 30, "ERF", '-'},
    {35, 29, 22, 34, 36, 34, 36, 't', "##", 0, 0, "ERF", 'N'},
    {36, 21, 23, 35, 37, 35, 37, 'b', "##", 0, 30, "ERF", '-'},
    {37, 29, 23, 36, 38, 36, 38, 't', "##", 0, 0, "ERF", 'N'},
    {38, 21, 24, 37, 39, 37, 39, 'b', "##", 0, 30, "ERF", '-'},
    {39, 29, 24, 38, 1, 38, 1, 't', "##", 0, 0, "ERF", 'N'},
};

// Up and down form a closed ring of 24. Left and right pair 1 and 2 with 3 and 4, and 15 to 19
// with 20 to 24; the long lines between, 5 to 14, have no partner and step by number. Fields 20 to
// 24 lack E and so must hold a number. Field 20 has twelve marks, just enough for the twelve
// digits of its highest value.
const std::vector<FieldRow> kPage2 = {
    {1, 27, 3, 24, 2, 3, 3, 't', "!" + S(18), 0, 0, "E", '-'},
    {2, 27, 4, 1, 3, 4, 4, 't', "!" + S(18), 0, 0, "E", '-'},
    {3, 65, 3, 2, 4, 1, 1, 't', "!" + S(13), 0, 0, "E", '-'},
    {4, 65, 4, 3, 5, 2, 2, 't', S(14), 0, 0, "E", '-'},
    {5, 7, 6, 4, 6, 4, 6, 't', S(70), 0, 0, "E", '-'},
    {6, 7, 7, 5, 7, 5, 7, 't', S(70), 0, 0, "E", '-'},
    {7, 7, 8, 6, 8, 6, 8, 't', S(70), 0, 0, "E", '-'},
    {8, 7, 9, 7, 9, 7, 9, 't', S(70), 0, 0, "E", '-'},
    {9, 7, 10, 8, 10, 8, 10, 't', S(70), 0, 0, "E", '-'},
    {10, 7, 11, 9, 11, 9, 11, 't', S(70), 0, 0, "E", '-'},
    {11, 21, 13, 10, 12, 10, 12, 't', S(57), 0, 0, "E", '-'},
    {12, 21, 14, 11, 13, 11, 13, 't', S(57), 0, 0, "E", '-'},
    {13, 21, 15, 12, 14, 12, 14, 't', S(57), 0, 0, "E", '-'},
    {14, 21, 16, 13, 15, 13, 15, 't', S(57), 0, 0, "E", '-'},
    {15, 12, 18, 14, 16, 20, 20, 'l', "########", 0, 100000000, "ERF", '-'},
    {16, 12, 19, 15, 17, 21, 21, 'l', "########", 0, 100000000, "ERF", '-'},
    {17, 12, 20, 16, 18, 22, 22, 'l', "########", 0, 100000000, "ERF", '-'},
    {18, 12, 21, 17, 19, 23, 23, 'l', "########", 0, 100000000, "ERF", '-'},
    {19, 12, 22, 18, 20, 24, 24, 'l', "########", 0, 100000000, "ERF", '-'},
    {20, 64, 18, 19, 21, 15, 15, 'r', "############", -1000000, 100000000000, "RF", '-'},
    {21, 67, 19, 20, 22, 16, 16, 'r', "#########", -100000, 1000000000, "RF", '-'},
    {22, 67, 20, 21, 23, 17, 17, 'r', "#########", -100000, 1000000000, "RF", '-'},
    {23, 67, 21, 22, 24, 18, 18, 'r', "#########", -100000, 1000000000, "RF", '-'},
    {24, 51, 22, 23, 1, 19, 19, 'b', "##", 0, 99, "RF", '-'},
};

// Eighteen lines of two fields: odd numbers are texts, even numbers the figures beside them. Up
// keeps to the column (n - 2, with 1 and 2 going round to 35 and 36), but down goes to the next
// number: from 3 it leads to 4, on the same line, and from 4 to 5, on the next. Left and right
// both reach the partner. A change to this pattern has to be made in all 36 rows, as nothing here
// derives them.
const std::vector<FieldRow> kPage3 = {
    {1, 7, 5, 35, 2, 2, 2, 't', S(61), 0, 0, "EZ", '-'},
    {2, 74, 5, 36, 3, 1, 1, 'i', "####", 0, 9999, "EZRF", '-'},
    {3, 7, 6, 1, 4, 4, 4, 't', S(61), 0, 0, "EZ", '-'},
    {4, 74, 6, 2, 5, 3, 3, 'i', "####", 0, 9999, "EZRF", '-'},
    {5, 7, 7, 3, 6, 6, 6, 't', S(61), 0, 0, "EZ", '-'},
    {6, 74, 7, 4, 7, 5, 5, 'i', "####", 0, 9999, "EZRF", '-'},
    {7, 7, 8, 5, 8, 8, 8, 't', S(61), 0, 0, "EZ", '-'},
    {8, 74, 8, 6, 9, 7, 7, 'i', "####", 0, 9999, "EZRF", '-'},
    {9, 7, 9, 7, 10, 10, 10, 't', S(61), 0, 0, "EZ", '-'},
    {10, 74, 9, 8, 11, 9, 9, 'i', "####", 0, 9999, "EZRF", '-'},
    {11, 7, 10, 9, 12, 12, 12, 't', S(61), 0, 0, "EZ", '-'},
    {12, 74, 10, 10, 13, 11, 11, 'i', "####", 0, 9999, "EZRF", '-'},
    {13, 7, 11, 11, 14, 14, 14, 't', S(61), 0, 0, "EZ", '-'},
    {14, 74, 11, 12, 15, 13, 13, 'i', "####", 0, 9999, "EZRF", '-'},
    {15, 7, 12, 13, 16, 16, 16, 't', S(61), 0, 0, "EZ", '-'},
    {16, 74, 12, 14, 17, 15, 15, 'i', "####", 0, 9999, "EZRF", '-'},
    {17, 7, 13, 15, 18, 18, 18, 't', S(61), 0, 0, "EZ", '-'},
    {18, 74, 13, 16, 19, 17, 17, 'i', "####", 0, 9999, "EZRF", '-'},
    {19, 7, 14, 17, 20, 20, 20, 't', S(61), 0, 0, "EZ", '-'},
    {20, 74, 14, 18, 21, 19, 19, 'i', "####", 0, 9999, "EZRF", '-'},
    {21, 7, 15, 19, 22, 22, 22, 't', S(61), 0, 0, "EZ", '-'},
    {22, 74, 15, 20, 23, 21, 21, 'i', "####", 0, 9999, "EZRF", '-'},
    {23, 7, 16, 21, 24, 24, 24, 't', S(61), 0, 0, "EZ", '-'},
    {24, 74, 16, 22, 25, 23, 23, 'i', "####", 0, 9999, "EZRF", '-'},
    {25, 7, 17, 23, 26, 26, 26, 't', S(61), 0, 0, "EZ", '-'},
    {26, 74, 17, 24, 27, 25, 25, 'i', "####", 0, 9999, "EZRF", '-'},
    {27, 7, 18, 25, 28, 28, 28, 't', S(61), 0, 0, "EZ", '-'},
    {28, 74, 18, 26, 29, 27, 27, 'i', "####", 0, 9999, "EZRF", '-'},
    {29, 7, 19, 27, 30, 30, 30, 't', S(61), 0, 0, "EZ", '-'},
    {30, 74, 19, 28, 31, 29, 29, 'i', "####", 0, 9999, "EZRF", '-'},
    {31, 7, 20, 29, 32, 32, 32, 't', S(61), 0, 0, "EZ", '-'},
    {32, 74, 20, 30, 33, 31, 31, 'i', "####", 0, 9999, "EZRF", '-'},
    {33, 7, 21, 31, 34, 34, 34, 't', S(61), 0, 0, "EZ", '-'},
    {34, 74, 21, 32, 35, 33, 33, 'i', "####", 0, 9999, "EZRF", '-'},
    {35, 7, 22, 33, 36, 36, 36, 't', S(61), 0, 0, "EZ", '-'},
    {36, 74, 22, 34, 1, 35, 35, 'i', "####", 0, 9999, "EZRF", '-'},
};

// Text fields only, each of which may be empty. Fields 1 to 12 are six pairs linked as on page 3:
// up from 3 is 1, down from 3 is 4. From 13 on, the full-width lines follow the numbers in every
// direction. Down from 25 returns to 1, whereas up from 1 stays within the pairs and reaches 11.
const std::vector<FieldRow> kPage4 = {
    {1, 6, 4, 11, 2, 2, 2, 't', S(55), 0, 0, "E", '-'},
    {2, 66, 4, 12, 3, 1, 1, 't', "******", 0, 0, "E", '-'},
    {3, 6, 5, 1, 4, 4, 4, 't', S(55), 0, 0, "E", '-'},
    {4, 66, 5, 2, 5, 3, 3, 't', "******", 0, 0, "E", '-'},
    {5, 6, 6, 3, 6, 6, 6, 't', S(55), 0, 0, "E", '-'},
    {6, 66, 6, 4, 7, 5, 5, 't', "******", 0, 0, "E", '-'},
    {7, 6, 7, 5, 8, 8, 8, 't', S(55), 0, 0, "E", '-'},
    {8, 66, 7, 6, 9, 7, 7, 't', "******", 0, 0, "E", '-'},
    {9, 6, 8, 7, 10, 10, 10, 't', S(55), 0, 0, "E", '-'},
    {10, 66, 8, 8, 11, 9, 9, 't', "******", 0, 0, "E", '-'},
    {11, 6, 9, 9, 12, 12, 12, 't', S(55), 0, 0, "E", '-'},
    {12, 66, 9, 10, 13, 11, 11, 't', "******", 0, 0, "E", '-'},
    {13, 6, 11, 12, 14, 12, 14, 't', S(69), 0, 0, "E", '-'},
    {14, 6, 12, 13, 15, 13, 15, 't', S(69), 0, 0, "E", '-'},
    {15, 6, 13, 14, 16, 14, 16, 't', S(69), 0, 0, "E", '-'},
    {16, 6, 14, 15, 17, 15, 17, 't', S(69), 0, 0, "E", '-'},
    {17, 6, 15, 16, 18, 16, 18, 't', S(69), 0, 0, "E", '-'},
    {18, 6, 16, 17, 19, 17, 19, 't', S(69), 0, 0, "E", '-'},
    {19, 25, 18, 18, 20, 18, 20, 't', S(52), 0, 0, "E", '-'},
    {20, 25, 19, 19, 21, 19, 21, 't', S(52), 0, 0, "E", '-'},
    {21, 25, 20, 20, 22, 20, 22, 't', S(52), 0, 0, "E", '-'},
    {22, 25, 21, 21, 23, 21, 23, 't', S(52), 0, 0, "E", '-'},
    {23, 25, 22, 22, 24, 22, 24, 't', S(52), 0, 0, "E", '-'},
    {24, 25, 23, 23, 25, 23, 25, 't', S(52), 0, 0, "E", '-'},
    {25, 25, 24, 24, 1, 24, 1, 't', S(52), 0, 0, "E", '-'},
};

// A type outside the six gives '?', which no row uses, so such a field fails the comparison
// instead of passing unnoticed.
char TypeLetter(forms::FieldType type) {
  switch (type) {
    case forms::FieldType::kText:
      return 't';
    case forms::FieldType::kByte:
      return 'b';
    case forms::FieldType::kWord:
      return 'w';
    case forms::FieldType::kInteger:
      return 'i';
    case forms::FieldType::kLong:
      return 'l';
    case forms::FieldType::kReal:
      return 'r';
    default:
      return '?';
  }
}

// The order of the tests fixes the order of the letters: a field with all but auto_advance gives
// "EZRF". No row contains 'A', so a field that starts to advance by itself is reported.
std::string RuleLetters(const forms::FieldRules& rules) {
  std::string letters;
  if (rules.may_be_empty) letters += 'E';
  if (rules.blank_when_zero) letters += 'Z';
  if (rules.right_justify) letters += 'R';
  if (rules.erase_on_first_key) letters += 'F';
  if (rules.auto_advance) letters += 'A';
  return letters;
}

// Builds the set a field must match exactly. Letters are listed in both cases because a key is
// looked up as typed, before the picture raises it. The codes are the non-text keys that have to
// get through the filter as well; 8, 13 and 27 are backspace, Enter and Esc.
forms::CharSet KeySet(char keys) {
  const std::initializer_list<std::uint8_t> letter_keys = {8,   13,  27,  196, 199, 200, 203,
                                                           205, 207, 208, 211, 243, 244};
  switch (keys) {
    case 'T':
      return forms::CharSet("CNPcnp", letter_keys);
    case 'S':
      return forms::CharSet("FMfm", letter_keys);
    // The code list differs from that of the letter sets: 160 and 210 are added, 196, 243 and 244
    // are absent. The slash is admitted along with the digits.
    case 'N':
      return forms::CharSet("-./0123456789",
                            {8, 13, 27, 160, 199, 200, 203, 205, 207, 208, 210, 211});
    // '-' ends up here, and so would a mistyped letter in a row, which then demands an
    // unrestricted field.
    default:
      return forms::CharSet::NoRestriction();
  }
}

class FieldTableTest : public SheetTest {
 protected:
  // Runs `form` up to its first key and returns the engine's table then.
  forms::FieldTable TableOf(void (*form)(CharacterContext&), const std::string& after) {
    // Empty until the form has asked for a key, which tells a form that never did so from one with
    // an empty table.
    std::optional<forms::FieldTable> table;
    // The hook is called for each key, but just the first call stores the table, the state before
    // any input has acted on it.
    ui.interface.SetKeyHook([&](ui::Key&) {
      // Dereferenced and copied, so the result does not depend on the engine's table after the
      // form has ended.
      if (!table) table = *forms.Current_Table();
    });
    // F10 saves the page unchanged and `after` answers what the page asks next, so the form runs
    // to its end and the following page can start.
    Type(K(ui::kF10) + after);
    form(context);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(table.has_value());
    // With nothing captured, a default table is handed on and the failure is reported without
    // reading an empty optional.
    return table.value_or(forms::FieldTable{});
  }

  void ExpectFields(const forms::FieldTable& table, const std::vector<FieldRow>& rows,
                    const std::string& page) {
    // Guards the indexing below: with a different number of fields, the remaining comparisons are
    // given up for this page. The caller still checks the table's colours and flags.
    ASSERT_EQ(table.field_count, static_cast<int>(rows.size())) << page;
    for (const FieldRow& row : rows) {
      // Field numbers start at 1 and are used directly as the index.
      const forms::InputField& f = table.fields[static_cast<std::size_t>(row.id)];
      const std::string where = page + " field " + std::to_string(row.id);
      // Place and neighbours are compared in one go, so a failure prints all six numbers side by
      // side.
      EXPECT_EQ((std::vector<int>{f.x, f.y, f.up, f.down, f.left, f.right}),
                (std::vector<int>{row.x, row.y, row.up, row.down, row.left, row.right}))
          << where;
      EXPECT_EQ(TypeLetter(f.type), row.type) << where;
      EXPECT_EQ(f.picture, row.picture) << where;
      // Real limits live in members of their own; the other number types share min and max. The
      // limits of text fields are not checked.
      if (row.type == 'r') {
        EXPECT_EQ(f.limits.real_min, row.min) << where;
        EXPECT_EQ(f.limits.real_max, row.max) << where;
      } else if (row.type != 't') {
        EXPECT_EQ(f.limits.min, static_cast<std::int64_t>(row.min)) << where;
        EXPECT_EQ(f.limits.max, static_cast<std::int64_t>(row.max)) << where;
      }
      EXPECT_EQ(RuleLetters(f.rules), row.rules) << where;
      EXPECT_TRUE(f.rules.allowed == KeySet(row.keys)) << where;
      // No field of the four pages may bar keys through the forbidden set.
      EXPECT_TRUE(f.rules.forbidden == forms::CharSet::NoRestriction()) << where;
    }
  }
};

// Runs the four forms one after the other on the same context and compares each captured table
// with its rows, then with the page's own sound and colour settings.
TEST_F(FieldTableTest, EveryFieldOfEveryPage) {
  struct Page {
    void (*form)(CharacterContext&);
    // A reference suffices, as the tables have static storage and outlive the test.
    const std::vector<FieldRow>& rows;
    const char* after;  // the answer to the question after saving
    bool beep;
    int message_fg;
  };
  // Only page 2 puts a question after saving, declined here with "n"; without that answer its
  // script would run short. Pages 1 and 2 are silent, 3 and 4 beep, and page 1 alone has message
  // colour 15.
  const Page pages[] = {{Page1Form, kPage1, "", false, 15},
                        {Page2Form, kPage2, "n", false, 14},
                        {Page3Form, kPage3, "", true, 14},
                        {Page4Form, kPage4, "", true, 14}};
  // The name may not be empty, so a value is set before F10 is to save page 1.
  character.SheetFields.Name = "Bob";
  DrawSheetPage1(ui.screen(), false);
  int number = 0;
  for (const Page& page : pages) {
    const std::string name = "page " + std::to_string(++number);
    const forms::FieldTable table = TableOf(page.form, page.after);
    ExpectFields(table, page.rows, name);
    EXPECT_EQ(table.beep, page.beep) << name;
    EXPECT_TRUE(table.escape_allowed) << name;
    // Foreground and background in pairs: the active field 15 on 4, the inactive ones 15 on 1,
    // messages in the page's colour on 4.
    EXPECT_EQ((std::vector<int>{table.active.fg, table.active.bg, table.inactive.fg,
                                table.inactive.bg, table.message.fg, table.message.bg}),
              (std::vector<int>{15, 4, 15, 1, page.message_fg, 4}))
        << name;
  }
}

}  // namespace
}  // namespace sheet::testing
