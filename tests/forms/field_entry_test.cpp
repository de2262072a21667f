// One field edited by a key script and saved with F10: what it shows, what
// its variable holds afterwards, the first message on the message row and
// the beeps.
#include <gtest/gtest.h>

#include "forms/field_values.h"
#include "forms/number_text.h"
#include "tests/forms/form_fixture.h"

namespace forms {
namespace {

using testing::AltD;
using testing::BS;
using testing::Esc;
using testing::F10;
using testing::FormFixture;
using testing::K;

// One variable for each field type. Define binds field 1 to the member that fits the case, and the
// engine writes through that pointer during the run, so the object must stay in place until Stored
// has read it back.
struct Variables {
  std::string text;
  std::uint8_t byte = 0;
  std::uint16_t word = 0;
  std::int16_t integer = 0;
  std::int32_t long_value = 0;
  double real = 0;
  std::uint16_t date = 0;
};

// One row of the table. `shown` is as wide as the picture, so it includes padding ("ABC  "), while
// `stored` is the variable itself written as text ("ABC"). `message` is trimmed and stays empty
// when the message row never changed.
struct Case {
  const char* name;
  FieldType type;
  std::string picture;
  int flags;
  // For a date, min carries the format code and the lowest day is passed as 0, so a case can set
  // just the highest day.
  double min, max;  // a date's min and max, or the date format in min
  // Number and date cases need a numeral here, as Define converts it; an empty string is for text
  // fields.
  std::string initial;
  std::string keys;
  std::string shown;
  std::string stored;
  std::string message;
  int beeps;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

void Define(FormEngine& e, Variables& v, const Case& c) {
  // std::stod throws on an empty string, so text cases, which may start empty, must not reach it.
  const double initial = c.type == FieldType::kText ? 0 : std::stod(c.initial);
  switch (c.type) {
    case FieldType::kText:
      v.text = c.initial;
      e.Define_Text(1, &v.text, c.picture);
      break;
    case FieldType::kByte:
      v.byte = static_cast<std::uint8_t>(initial);
      // Limits of 0 and 0 stand for the whole range of the type: ByteMax255 stores 255, and
      // Byte256 is told that the range is 0 to 255.
      e.Define_Byte(1, &v.byte, c.picture, static_cast<std::uint8_t>(c.min),
                    static_cast<std::uint8_t>(c.max));
      break;
    case FieldType::kWord:
      v.word = static_cast<std::uint16_t>(initial);
      e.Define_Word(1, &v.word, c.picture, static_cast<std::uint16_t>(c.min),
                    static_cast<std::uint16_t>(c.max));
      break;
    case FieldType::kInteger:
      v.integer = static_cast<std::int16_t>(initial);
      e.Define_Integer(1, &v.integer, c.picture, static_cast<std::int16_t>(c.min),
                       static_cast<std::int16_t>(c.max));
      break;
    case FieldType::kLong:
      // A double holds every 32-bit integer exactly, so the way through `initial` loses nothing.
      v.long_value = static_cast<std::int32_t>(initial);
      e.Define_Long(1, &v.long_value, c.picture, static_cast<std::int32_t>(c.min),
                    static_cast<std::int32_t>(c.max));
      break;
    case FieldType::kReal:
      v.real = initial;
      e.Define_Real(1, &v.real, c.picture, c.min, c.max);
      break;
    case FieldType::kDate:
      v.date = static_cast<std::uint16_t>(initial);
      // DateRange passes format 2 and highest day 45349, which is 02/28/2024. Its lowest day of 0
      // is raised to day 1, hence the 01/01/1900 in the message.
      e.Define_Date(1, &v.date, static_cast<int>(c.min), 0, static_cast<std::uint16_t>(c.max));
      break;
    case FieldType::kNone:
      break;
  }
}

std::string Stored(const Variables& v, FieldType type) {
  switch (type) {
    case FieldType::kText:
      return v.text;
    case FieldType::kByte:
      // std::to_string promotes the byte to int, so 7 gives "7" and not the character with code 7.
      return std::to_string(v.byte);
    case FieldType::kWord:
      return std::to_string(v.word);
    case FieldType::kInteger:
      return std::to_string(v.integer);
    case FieldType::kLong:
      return std::to_string(v.long_value);
    case FieldType::kReal:
      // Written without the picture's decimals, so the value is checked apart from its display: a
      // field showing "12.50" is stored as "12.5".
      return FormatReal(v.real, kNoDecimals);
    case FieldType::kDate:
      return std::to_string(v.date);
    case FieldType::kNone:
      break;
  }
  return {};
}

const std::string kRange030 = "Error value must be in the range 0 to 30 - press any key & correct";
// Short names keep the table rows readable; they are combined with | and handed to Set_Rules
// unchanged.
constexpr int E = kMayBeEmpty, Z = kBlankWhenZero, R = kRightJustify, F = kEraseOnFirstKey;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for the whole run.
const std::vector<Case>& Cases() {
  using T = FieldType;
  // After a refused F10 the next key just dismisses the message. In
  // ByteHolding45KeepsItForCorrection, 45 is above 30, "x" closes the message without being typed,
  // two Backspaces remove 45 and 7 is stored. Esc at the message brings the stored value back, so
  // the following F10 succeeds. In RealPointCannotBeTyped the point is dropped without a beep, so
  // 1 and 5 fill the two decimals as .15. In RealPaddedInsideIsNoNumber a lone 5 leaves a gap
  // after the point, which is no number.
  static const std::vector<Case> cases = {
      {"TextTyped", T::kText, "*****", E, 0, 0, "", "hello" + F10, "hello", "hello", "", 0},
      {"TextUpperCased", T::kText, "!!!!!", E, 0, 0, "", "abc" + F10, "ABC  ", "ABC", "", 0},
      {"LettersOnlyRefusesDigit", T::kText, "@@@", E, 0, 0, "", "a1b" + F10, "ab ", "ab", "", 1},
      {"LiteralsSkipped", T::kText, "##/##", E, 0, 0, "", "1234" + F10, "12/34", "1234", "", 0},
      {"FullInsertBeeps", T::kText, "***", E, 0, 0, "", "abcd" + F10, "abc", "abc", "", 1},
      {"OnePositionAlwaysReplaced", T::kText, "!", E, 0, 0, "x", "ab" + F10, "B", "B", "", 0},
      {"EraseOnFirstKey", T::kText, "*****", E | F, 0, 0, "hello", "x" + F10, "x    ", "x", "", 0},
      {"ErasingKeyTakesThePictureOfTheFirstPosition", T::kText, "!****", E | F, 0, 0, "cara",
       "bob" + F10, "Bob  ", "Bob", "", 0},
      {"HomeThenTypeInserts", T::kText, "********", E | F, 0, 0, "hello", K(ui::kHome) + "x" + F10,
       "xhello  ", "xhello", "", 0},
      // The cursor of a full field stays on its last input position, not on
      // a literal after it, so overwriting replaces the last character.
      {"TrailingLiteralFullOverwrite", T::kText, "##%", E, 0, 0, "12", K(ui::kIns) + "9" + F10,
       "19%", "19", "", 0},
      {"BackspaceAndDel", T::kText, "*****", E, 0, 0, "abcde",
       K(ui::kHome) + K(ui::kRight) + K(ui::kDel) + K(ui::kRight) + BS + F10, "ade  ", "ade", "",
       0},
      {"EmptyTextMayNotBeLeftEmpty", T::kText, "***", 0, 0, 0, "ab", AltD + F10 + "z" + F10, "z  ",
       "z", "", 1},
      {"ByteHolding45KeepsItForCorrection", T::kByte, "###", 0, 0, 30, "45",
       F10 + "x" + BS + BS + "7" + F10, "7  ", "7", kRange030, 1},
      {"ByteEscAtMessageBringsBackStoredValue", T::kByte, "###", F, 0, 30, "5",
       "45" + F10 + Esc + F10, "5  ", "5", kRange030, 1},
      {"ByteMax255", T::kByte, "###", F, 0, 0, "1", "255" + F10, "255", "255", "", 0},
      {"Byte256", T::kByte, "###", F, 0, 0, "1", "256" + F10 + Esc + F10, "1  ", "1",
       "Error value must be in the range 0 to 255 - press any key & correct", 1},
      {"Word40000StoredUnsigned", T::kWord, "#####", F, 0, 0, "0", "40000" + F10, "40000", "40000",
       "", 0},
      {"Word65536", T::kWord, "#####", F, 0, 0, "9", "65536" + F10 + Esc + F10, "9    ", "9",
       "Error value must be in the range 0 to 65535 - press any key & correct", 1},
      {"IntegerLowest", T::kInteger, "######", F, -32768, 32767, "0", "-32768" + F10, "-32768",
       "-32768", "", 0},
      {"Integer32768", T::kInteger, "######", F, -32768, 32767, "0", "32768" + F10 + Esc + F10,
       "0     ", "0", "Error value must be in the range -32768 to 32767 - press any key & correct",
       1},
      {"IntegerRefuses1.5", T::kInteger, "######", F, 0, 0, "3", "1.5" + F10 + Esc + F10, "3     ",
       "3", kInvalidNumberMessage, 1},
      {"LongHighest", T::kLong, "###########", F, 0, 0, "0", "2147483647" + F10, "2147483647 ",
       "2147483647", "", 0},
      {"LongBeyond32Bits", T::kLong, "###########", F, 0, 0, "0", "2147483648" + F10 + Esc + F10,
       "0          ", "0", kInvalidNumberMessage, 1},
      {"LongRefuses1E3", T::kLong, "###########", F, 0, 0, "0", "1E3" + F10 + Esc + F10,
       "0          ", "0", kInvalidNumberMessage, 1},
      {"EmptyNumberMayBeEmptyStores0", T::kByte, "###", E, 0, 0, "7", AltD + F10, "   ", "0", "",
       0},
      {"EmptyNumberNotEmptyOnlyBeeps", T::kByte, "###", 0, 0, 0, "7", AltD + F10 + "3" + F10, "3  ",
       "3", "", 1},
      {"RealTwelveDigits", T::kReal, "############", R | F, 0, 0, "0", "123456789012" + F10,
       "123456789012", "123456789012", "", 0},
      {"RealMinusPointFive", T::kReal, "#########", R | F, -100000, 1000000000, "0", "-.5" + F10,
       "      -.5", "-0.5", "", 0},
      {"RealOutOfRange", T::kReal, "#########", R | F, -100000, 1000000000, "0",
       "-100001" + F10 + Esc + F10, "        0", "0",
       "Error value must be in the range -100000 to 1000000000 - press any key & correct", 1},
      {"RealTwoDecimals", T::kReal, "#####.##", F, 0, 0, "0", "1250" + F10, "   12.50", "12.5", "",
       0},
      {"RealPointCannotBeTyped", T::kReal, "###.##", F, 0, 0, "0", "1.5" + F10, "   .15", "0.15",
       "", 0},
      {"RealRangeWithDecimals", T::kReal, "###.##", F, 0, 100, "0", "10001" + F10 + Esc + F10,
       "  0.00", "0", "Error value must be in the range 0.00 to 100.00 - press any key & correct",
       1},
      {"RealPaddedInsideIsNoNumber", T::kReal, "###.##", F, 0, 0, "1", "5" + F10 + Esc + F10,
       "  1.00", "1", kInvalidNumberMessage, 1},
      {"RealWithExponent", T::kReal, "######", F, 0, 0, "0", "1E3" + F10, "1E3   ", "1000", "", 0},
      {"DateTyped", T::kDate, "", F, 1, 0, "0", "022924" + F10, "02/29/24", "45350", "", 0},
      {"DateInvalid", T::kDate, "", F, 1, 0, "45350", "023024" + F10 + Esc + F10, "02/29/24",
       "45350", "Error format is MM/DD/YY  - press any key ... and make correction!", 1},
      {"DateRange", T::kDate, "", F, 2, 45349, "1", "02292024" + F10 + Esc + F10, "01/01/1900",
       // 83 characters: the row keeps the middle 80.
       "1", "rror value must be in the range 01/01/1900 to 02/28/2024 - press any key & corre", 1},
  };
  return cases;
}

class FieldEntry : public ::testing::TestWithParam<Case> {};

TEST_P(FieldEntry, KeysGiveDisplayStoredValueAndMessage) {
  const Case& c = GetParam();
  FormFixture f;
  Variables v;
  f.engine.Create_Tables(1);
  f.engine.Create_Fields(1);
  // The field is its own neighbour in all four directions, so a move cannot end the form; the
  // scripts end it with F10.
  f.engine.Add_Field(1, 1, 1, 1, 1, 10, 5);
  Define(f.engine, v, c);
  // This must follow Define, because the first definition of a field gives it the engine's default
  // rules and would replace the flags of the case.
  f.engine.Set_Rules(1, c.flags, CharSet::NoRestriction(), CharSet::NoRestriction());
  // Taken before the run, as FirstMessage looks for the first row that differs from it.
  const std::string row_before = f.screen().RowText(25);
  // The whole script is queued up front; Run_Form then reads it key by key and returns when the
  // form ends.
  f.Type(c.keys);
  f.engine.Run_Form(1);
  // A form that ended too early would leave keys unread, which the display and the stored value
  // alone might not reveal.
  EXPECT_TRUE(f.console.ScriptDone());
  EXPECT_EQ(f.engine.LastFormKey(), ui::kF10);
  // The width comes from the engine's picture and not from the case, because date cases leave
  // theirs empty and the engine supplies one. Entry 1 belongs to field 1, as entry 0 is not used
  // for a field.
  const int width = static_cast<int>(f.engine.Current_Table()->fields[1].picture.size());
  EXPECT_EQ(f.Text(10, 5, width), c.shown);
  EXPECT_EQ(Stored(v, c.type), c.stored);
  EXPECT_EQ(f.FirstMessage(row_before), c.message);
  EXPECT_EQ(f.Beeps(), c.beeps);
  EXPECT_EQ(f.screen().RowText(25), row_before);  // the message row was restored
}

INSTANTIATE_TEST_SUITE_P(Table, FieldEntry, ::testing::ValuesIn(Cases()),
                         [](const auto& test_info) {
                           std::string name = test_info.param.name;
                           // Test names may not hold a dot, so "IntegerRefuses1.5" becomes
                           // "IntegerRefuses15". Names must still differ from one another once
                           // their dots are gone.
                           std::erase(name, '.');
                           return name;
                         });

}  // namespace
}  // namespace forms
