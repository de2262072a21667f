// Every key code, and long random key streams, sent to every kind of field:
// the form must never draw outside the picture, never let the text grow
// past the picture, and never store a value that fails validation.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "forms/field_values.h"
#include "tests/forms/form_fixture.h"

namespace forms {
namespace {

using testing::FormFixture;
using testing::K;

// The field starts away from the left edge, so that there is a cell on each side of it to watch:
// column 19 and column 20 + width.
constexpr int kX = 20, kY = 10;
constexpr std::uint8_t kSentinel = '~';

// Hammer makes a fresh set for each run. Several values start at a limit: `word` and `long_value`
// at the top of their types, `integer` at the lower bound of its field.
struct Variables {
  std::string text = "ab";
  std::uint8_t byte = 7;
  std::uint16_t word = 65535;
  std::int16_t integer = -100;
  std::int32_t long_value = 2147483647;
  double real = 12.5;
  std::uint16_t date = 45350;
};

// `define` gets the engine and the variables as arguments, so one table entry can set up field 1
// in any fixture.
struct Kind {
  const char* name;
  std::function<void(FormEngine&, Variables&)> define;
  int flags;
};

// Besides ordinary pictures the table holds the extremes: a single position, an empty picture, and
// one made only of "-/-".
std::vector<Kind> Kinds() {
  return {
      {"Text", [](FormEngine& e, Variables& v) { e.Define_Text(1, &v.text, "*****"); }, 0},
      {"TextMixed", [](FormEngine& e, Variables& v) { e.Define_Text(1, &v.text, "!@-#*"); },
       kMayBeEmpty},
      {"TextRight", [](FormEngine& e, Variables& v) { e.Define_Text(1, &v.text, "!!!"); },
       kRightJustify | kEraseOnFirstKey},
      {"TextOnePosition", [](FormEngine& e, Variables& v) { e.Define_Text(1, &v.text, "*"); },
       kMayBeEmpty | kRightJustify},
      {"TextNoPicture", [](FormEngine& e, Variables& v) { e.Define_Text(1, &v.text, ""); },
       kMayBeEmpty},
      {"TextLiteralsOnly", [](FormEngine& e, Variables& v) { e.Define_Text(1, &v.text, "-/-"); },
       kMayBeEmpty},
      {"Byte", [](FormEngine& e, Variables& v) { e.Define_Byte(1, &v.byte, "###", 0, 30); },
       kEraseOnFirstKey},
      {"ByteRight", [](FormEngine& e, Variables& v) { e.Define_Byte(1, &v.byte, "##", 0, 0); },
       kRightJustify | kMayBeEmpty | kAutoAdvance},
      {"Word", [](FormEngine& e, Variables& v) { e.Define_Word(1, &v.word, "", 0, 0); },
       kEraseOnFirstKey},
      {"Integer",
       [](FormEngine& e, Variables& v) { e.Define_Integer(1, &v.integer, "", -100, 100); },
       kRightJustify},
      {"Long", [](FormEngine& e, Variables& v) { e.Define_Long(1, &v.long_value, "", 0, 0); },
       kMayBeEmpty},
      {"Real", [](FormEngine& e, Variables& v) { e.Define_Real(1, &v.real, "", -1e6, 1e11); },
       kRightJustify},
      {"RealDecimals",
       [](FormEngine& e, Variables& v) { e.Define_Real(1, &v.real, "###.##", 0, 500); },
       kEraseOnFirstKey},
      {"Date", [](FormEngine& e, Variables& v) { e.Define_Date(1, &v.date, 1, 0, 0); },
       kMayBeEmpty | kEraseOnFirstKey},
  };
}

// Runs the field through `keys` and then saves it, checking
// the invariants at every key read and every store.
void Hammer(const Kind& kind, const std::string& keys) {
  // Adds the kind's name to every failure below, those raised inside the two hooks included, since
  // the hooks run during this call.
  SCOPED_TRACE(kind.name);
  FormFixture f;
  Variables v;
  // Fills the whole row before the form draws, so that a changed cell beside the field shows a
  // stray write.
  f.screen().PutText(1, kY, ui::kWhite, ui::kBlack, std::string(80, static_cast<char>(kSentinel)));
  f.engine.Create_Fields(1);
  f.engine.Add_Field(1, 1, 1, 1, 1, kX, kY);
  kind.define(f.engine, v);
  f.engine.Set_Rules(1, kind.flags, CharSet::NoRestriction(), CharSet::NoRestriction());
  // The key streams contain Esc. With leaving by Esc turned off, the run has to end with F10,
  // which is checked after Run_Form.
  f.engine.Allow_Escape(false);
  // A reference, not a copy: the hooks must see the field as it is at each call.
  const InputField& field = f.engine.Current_Table()->fields[1];
  const int width = static_cast<int>(field.picture.size());
  // Taken before any key is read. A text that is already longer than its input positions may stay
  // so, but it must not grow.
  const std::size_t longest =
      std::max(field.edit_text.size(), static_cast<std::size_t>(field.input_positions));
  // Shared by both hooks. Only the first failure is reported; otherwise one fault could repeat for
  // thousands of keys.
  int failures = 0;
  f.interface.SetKeyHook([&](ui::Key&) {
    // For a picture of width 5, columns 19 and 25 must still hold the sentinel and the cursor must
    // be in 20 to 24. A field without input positions has no place for a cursor, so that part is
    // skipped.
    const bool inside = f.screen().At(kX - 1, kY).ch == kSentinel &&
                        f.screen().At(kX + width, kY).ch == kSentinel &&
                        field.edit_text.size() <= longest &&
                        (field.input_positions == 0 ||
                         (field.cursor_column >= kX && field.cursor_column < kX + width));
    if (!inside && failures++ == 0) ADD_FAILURE() << "escaped its picture: " << field.edit_text;
  });
  f.engine.Set_Leave_Hook([&](int&, int&) {
    if (!CheckValue(field, ' ').valid && failures++ == 0) ADD_FAILURE() << "stored invalid";
    // Formatting goes into a copy, because writing to the live field's edit_text would disturb the
    // run being checked.
    InputField copy = field;  // the stored value must format and check as valid again
    copy.edit_text = FormatValue(copy);
    if (!copy.edit_text.empty() && !CheckValue(copy, ' ').valid && failures++ == 0) {
      ADD_FAILURE() << "variable holds an invalid value: " << copy.edit_text;
    }
  });
  // Saves a valid text; an invalid one is put back from the variable by Esc at
  // its message; an empty one that must not be empty gets a "1".
  const std::string script =
      keys + K(ui::kF10) + K(ui::kEsc) + "1" + K(ui::kF10) + K(ui::kEsc) + K(ui::kF10);
  // The keys after the first F10 matter only when that F10 did not end the form.
  f.Type(script);
  f.engine.Run_Form(1);
  EXPECT_EQ(f.engine.LastFormKey(), ui::kF10);
  // Formats the variable again and ignores the text left in the field, so this checks what was
  // really stored.
  InputField stored = field;
  stored.edit_text = FormatValue(stored);
  EXPECT_TRUE(stored.edit_text.empty() || CheckValue(stored, ' ').valid) << stored.edit_text;
}

TEST(BadInput, EveryKeyCodeToEveryFieldType) {
  std::string keys;
  for (int code = 0; code < 256; ++code) {
    // F10 would save and could end the form before the remaining codes were read. Code 0 is kept,
    // as std::string holds zero bytes.
    if (code != ui::kF10) keys += static_cast<char>(code);
  }
  for (const Kind& kind : Kinds()) Hammer(kind, keys);
}

TEST(BadInput, RandomKeyStreamsToEveryFieldType) {
  const std::string common = "0123456789-.eE aZ!" + K(ui::kLeft) + K(ui::kRight) + K(ui::kHome) +
                             K(ui::kEnd) + K(ui::kBackspace) + K(ui::kDel) + K(ui::kIns) +
                             K(ui::kTab) + K(ui::kEnter) + K(ui::AltKey('D')) + K(ui::AltKey('E')) +
                             "yn" + K(ui::kEsc);
  // A fixed seed gives the same streams on every run, so a failure can be repeated. The generator
  // runs on from kind to kind, so reordering Kinds() changes the streams.
  std::mt19937 random(20240229);
  for (const Kind& kind : Kinds()) {
    std::string keys;
    for (int i = 0; i < 3000; ++i) {
      // About one key in eight is any of the 256 codes; the rest come from `common`, which keeps
      // the stream mostly typing and editing.
      const bool any = random() % 8 == 0;
      const auto key = static_cast<char>(any ? random() % 256 : common[random() % common.size()]);
      // The cast matters where char is signed: codes from 128 up would be negative and never equal
      // a key code. Dropped keys leave the stream slightly under 3000.
      if (static_cast<unsigned char>(key) != ui::kF10) keys += key;
    }
    Hammer(kind, keys);
  }
}

}  // namespace
}  // namespace forms
