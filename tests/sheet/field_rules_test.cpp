// The import checks values by the field table (characters/
// character_field_table.h); the sheet's forms keep their own tables. Here
// every form field is held to its field's row: the same picture, range and
// allowed characters.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "characters/character_field_table.h"
#include "characters/character_fields.h"
#include "sheet/sheet_forms.h"
#include "sheet/sheet_pages.h"
#include "tests/sheet/sheet_fixture.h"

namespace sheet::testing {
namespace {

using characters::CharacterField;

struct Place {
  const CharacterField* field;
  std::size_t element;
};

// Where each sheet variable is in the field table, by its address.
struct AddressCollector {
  std::map<const void*, Place>& places;
  std::size_t row = 0;

  template <class T>
  void operator()(T& variable) {
    places[&variable] = {&characters::kCharacterFields[row++], 0};
  }
  template <class T, std::size_t K>
  void operator()(std::array<T, K>& list) {
    for (std::size_t i = 0; i < K; ++i) places[&list[i]] = {&characters::kCharacterFields[row], i};
    ++row;
  }
};

// The characters a field lets be stored: typed through the allowed keys (the
// codes above 126 in a key set are editing keys),
// upper-cased where the picture says so.
std::string StoredCharacters(const forms::InputField& f) {
  std::string stored;
  for (int c = 32; c < 127; ++c) {  // the characters a picture takes
    const auto key = static_cast<std::uint8_t>(c);
    if (!f.rules.allowed.Has(key)) continue;
    const std::uint8_t kept = f.picture[0] == '!' && c >= 'a' && c <= 'z' ? key - 32 : key;
    if (stored.find(static_cast<char>(kept)) == std::string::npos)
      stored.push_back(static_cast<char>(kept));
  }
  return stored;
}

class FieldRulesTest : public SheetTest {};

TEST_F(FieldRulesTest, EveryFormFieldHasTheRulesOfItsRow) {
  std::map<const void*, Place> places;
  AddressCollector collect{places};
  characters::ForEachCharacterField(collect, character.SheetFields);
  std::size_t held = 0;
  character.SheetFields.Name = "Bob";
  DrawSheetPage1(ui.screen(), false);
  const std::pair<void (*)(CharacterContext&), const char*> pages[] = {
      {Page1Form, ""}, {Page2Form, "n"}, {Page3Form, ""}, {Page4Form, ""}};
  for (const auto& [form, after] : pages) {
    std::optional<forms::FieldTable> table;
    ui.interface.SetKeyHook([&](ui::Key&) {
      if (!table) table = *forms.Current_Table();
    });
    Type(K(ui::kF10) + after);
    form(context);
    ASSERT_TRUE(table);
    for (int id = 1; id <= table->field_count; ++id) {
      const forms::InputField& f = table->fields[static_cast<std::size_t>(id)];
      const void* address = std::visit(
          [](const auto& variable) -> const void* {
            if constexpr (std::is_pointer_v<std::decay_t<decltype(variable)>>) {
              return variable;
            } else {
              return nullptr;
            }
          },
          f.variable);
      ASSERT_TRUE(places.count(address)) << "field " << id;
      const CharacterField& row = *places.at(address).field;
      const std::string where =
          std::string(row.export_name) + " (field " + std::to_string(id) + ")";
      EXPECT_EQ(f.picture, row.picture) << where;
      if (row.IsText()) {
        const std::string allowed =
            f.rules.allowed == forms::CharSet::NoRestriction() ? "" : StoredCharacters(f);
        // The number keys' set holds no more than the row's characters.
        EXPECT_EQ(allowed, std::string(row.allowed)) << where;
      } else if (row.type == characters::StoredType::kReal) {
        EXPECT_EQ(f.limits.real_min, row.lowest) << where;
        EXPECT_EQ(f.limits.real_max, row.highest) << where;
      } else {
        EXPECT_EQ(f.limits.min, static_cast<std::int64_t>(row.lowest)) << where;
        EXPECT_EQ(f.limits.max, static_cast<std::int64_t>(row.highest)) << where;
      }
      ++held;
    }
  }
  EXPECT_EQ(held, places.size());  // every variable has its form field
}

}  // namespace
}  // namespace sheet::testing
