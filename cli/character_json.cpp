/*
 * Converts a character to JSON and back by walking the record's fields with a visitor. Both
 * visitors count the fields they have passed and take the name from kFieldNames by that count, so
 * the list and the walk must agree in order and number. Writing picks a form by the field's type;
 * reading also applies the rule found by name in kRules and collects problems instead of stopping
 * at the first bad field.
 */
#include "cli/character_json.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "characters/character_fields.h"
#include "cli/pc_text.h"

namespace cli {
namespace {

using characters::CharacterRecord;

// In the order of ForEachCharacterField.
constexpr std::array<std::string_view, 49> kFieldNames = {
    "name",
    "pc_status",
    "race",
    "sex",
    "age",
    "hair",
    "eyes",
    "height",
    "weight",
    "skin",
    "class",
    "level",
    "armor_class",
    "hit_bonus",
    "damage_bonus",
    "max_hit_points",
    "total_hit_points",
    "strength",
    "intelligence",
    "wisdom",
    "dexterity",
    "constitution",
    "charisma",
    "speed",
    "perception",
    "comeliness",
    "will",
    "renown",
    "saves",
    "alignment",
    "origin",
    "social_status",
    "deity",
    "skills",
    "vision",
    "resistances",
    "languages",
    "money",
    "starting_xp",
    "combat_xp",
    "treasure_xp",
    "other_xp",
    "xp_bonus",
    "gear",
    "gear_weight",
    "weapons",
    "weapon_damage",
    "magic_items",
    "psionics",
};

// What a field of the sheet takes beyond its type and length.
struct FieldRule {
  std::string_view name;
  std::string_view allowed;  // the only characters taken; empty: any
  bool capital_first = false;
  bool required = false;
  double lowest = 0;
  double highest = 0;  // lowest == highest: the type's own range
};

constexpr std::string_view kNumberPicture = "-.0123456789Ee";
constexpr std::string_view kNumberKeys = "-./0123456789";

// Fields without a row here take any characters, or the full range of a whole-number type. As an
// example of the texts, a strength of "18/50" passes kNumberKeys, while "18+" is refused for the
// "+".
constexpr FieldRule kRules[] = {
    {"name", {}, true, true},
    {"pc_status", "CNP"},
    {"race", {}, true},
    {"sex", "FM"},
    {"age", kNumberPicture},
    {"hair", {}, true},
    {"eyes", {}, true},
    {"skin", {}, true},
    {"level", {}, false, false, 0, 255},
    {"armor_class", kNumberPicture},
    {"max_hit_points", {}, false, false, 0, 65535},
    {"total_hit_points", {}, false, false, 0, 65535},
    {"strength", kNumberKeys},
    {"intelligence", {}, false, false, 0, 30},
    {"wisdom", {}, false, false, 0, 30},
    {"dexterity", {}, false, false, 0, 30},
    {"constitution", {}, false, false, 0, 30},
    {"charisma", {}, false, false, 0, 30},
    {"speed", {}, false, false, 0, 30},
    {"perception", {}, false, false, 0, 30},
    {"comeliness", {}, false, false, 0, 30},
    {"will", {}, false, false, 0, 30},
    {"renown", {}, false, false, 0, 30},
    {"saves", kNumberKeys},
    {"alignment", {}, true},
    {"origin", {}, true},
    {"social_status", {}, true},
    {"money", {}, false, false, 0, 100000000},
    {"starting_xp", {}, false, false, -1000000, 100000000000.0},
    {"combat_xp", {}, false, false, -100000, 1000000000},
    {"treasure_xp", {}, false, false, -100000, 1000000000},
    {"other_xp", {}, false, false, -100000, 1000000000},
    {"xp_bonus", {}, false, false, 0, 99},
    {"gear_weight", {}, false, false, 0, 9999},
};

FieldRule RuleOf(std::string_view name) {
  for (const FieldRule& rule : kRules) {
    if (rule.name == name) return rule;
  }
  return FieldRule{name, {}};
}

std::string Number(double value) {
  char text[32];
  // Fifteen digits keep the large limits readable: 100000000000 prints in full, where plain %g
  // would give 1e+11.
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// Writes each field into a JSON object.
struct ToJson {
  Json& object;
  std::size_t field = 0;

  template <class T>
  void operator()(const T& value) {
    // The count moves once per field, a list included, or the later names would shift onto the
    // wrong values. The JSON type keeps insertion order, which puts the keys in record order.
    object[std::string(kFieldNames[field++])] = ValueOf(value);
  }

  template <std::size_t N>
  static Json ValueOf(const characters::FixedText<N>& text) {
    return PcToUtf8(text.Value());
  }
  static Json ValueOf(const characters::Real48& real) { return RealToJson(real); }
  template <class T>
  static Json ValueOf(const T& number) {
    return number;
  }
  template <class T, std::size_t K>
  static Json ValueOf(const std::array<T, K>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(ValueOf(item));
    return array;
  }
};

// Reads each field present in a JSON object, noting every bad value.
struct FromJson {
  const Json& object;
  std::vector<std::string>& problems;
  std::size_t field = 0;

  template <class T>
  void operator()(T& value) {
    const std::string_view name = kFieldNames[field++];
    const FieldRule rule = RuleOf(name);
    const auto found = object.find(std::string(name));
    // A key left out leaves the value already in the record, which CharacterFromJson has set to a
    // new character's. A required field is reported instead.
    if (found == object.end()) {
      if (rule.required) Problem(name, "is missing");
      return;
    }
    Read(*found, value, rule, std::string(name));
  }

  void Problem(std::string_view where, const std::string& what) {
    problems.push_back("field \"" + std::string(where) + "\" " + what);
  }

  template <std::size_t N>
  void Read(const Json& json, characters::FixedText<N>& text, const FieldRule& rule,
            const std::string& where) {
    if (!json.is_string()) return Problem(where, "must be a text");
    std::string error;
    const std::optional<std::string> pc = Utf8ToPc(json.get_ref<const std::string&>(), error);
    if (!pc) return Problem(where, error);
    // Measured after conversion, when each character is one byte: "Zoë" counts 3 here, though it
    // is 4 bytes of UTF-8.
    if (pc->size() > N) {
      return Problem(where, "is " + std::to_string(pc->size()) + " characters long; at most " +
                                std::to_string(N) + " fit");
    }
    if (rule.required && pc->empty()) return Problem(where, "must not be empty");
    if (rule.capital_first && !pc->empty() && (*pc)[0] >= 'a' && (*pc)[0] <= 'z') {
      return Problem(where, "must start with a capital letter");
    }
    for (const char c : *pc) {
      // A blank counts as a character too, so "N " is refused for pc_status. An empty text has
      // nothing to test and passes.
      if (!rule.allowed.empty() && rule.allowed.find(c) == std::string_view::npos) {
        return Problem(where, "holds \"" + PcToUtf8(std::string(1, c)) +
                                  "\"; it takes only the characters \"" +
                                  std::string(rule.allowed) + "\"");
      }
    }
    text.Assign(*pc);
  }

  // Whole numbers: within the rule's range, else the type's.
  template <class T>
  void Read(const Json& json, T& number, const FieldRule& rule, const std::string& where) {
    // Equal bounds mean that the rule gives no range. Level has 0 to 255, so 300 is refused
    // against 255; a field whose rule leaves both at 0 gets the limits of T.
    const double lowest =
        rule.lowest != rule.highest ? rule.lowest : double(std::numeric_limits<T>::min());
    const double highest =
        rule.lowest != rule.highest ? rule.highest : double(std::numeric_limits<T>::max());
    double value = 0;
    if (!InRange(json, lowest, highest, where, value)) return;
    if (value != std::trunc(value)) return Problem(where, "must be a whole number");
    // The value is known to be whole and in range by now, which the cast relies on. A range in
    // kRules must therefore fit within the field's type.
    number = static_cast<T>(value);
  }

  void Read(const Json& json, characters::Real48& real, const FieldRule& rule,
            const std::string& where) {
    double value = 0;
    // There is no fallback to the type's range as for whole numbers: a real needs its bounds in
    // kRules, since with both at 0 no other value would pass.
    if (InRange(json, rule.lowest, rule.highest, where, value))
      real = characters::Real48::From(value);
  }

  template <class T, std::size_t K>
  void Read(const Json& json, std::array<T, K>& list, const FieldRule& rule,
            const std::string& where) {
    if (!json.is_array() || json.size() > K) {
      return Problem(where, "must be a list of at most " + std::to_string(K) + " values");
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
      // Problems name elements from 1, so json[0] of the saves is "saves[1]". A shorter list
      // leaves the remaining elements as they were, and a bad element does not stop the ones after
      // it.
      Read(json[i], list[i], rule, where + "[" + std::to_string(i + 1) + "]");
    }
  }

  bool InRange(const Json& json, double lowest, double highest, const std::string& where,
               double& value) {
    // The comma notes the problem first and then returns false; the caller must leave its field
    // alone in that case.
    if (!json.is_number()) return Problem(where, "must be a number"), false;
    value = json.get<double>();
    if (!std::isfinite(value) || value < lowest) {
      return Problem(where, "is " + json.dump() + ", below the lowest, " + Number(lowest)), false;
    }
    if (value > highest) {
      return Problem(where, "is " + json.dump() + ", above the highest, " + Number(highest)), false;
    }
    return true;
  }
};

bool IsKnownField(const std::string& name) {
  for (const std::string_view known : kFieldNames) {
    if (known == name) return true;
  }
  return false;
}

}  // namespace

Json CharacterToJson(const CharacterRecord& record) {
  Json object = Json::object();
  ToJson visit{object};
  characters::ForEachCharacterField(visit, record);
  return object;
}

bool CharacterFromJson(const Json& object, CharacterRecord& record,
                       std::vector<std::string>& problems) {
  // The list may already hold problems of earlier characters, so success means that it has not
  // grown, not that it is empty.
  const std::size_t before = problems.size();
  if (!object.is_object()) {
    problems.push_back("is not an object");
    return false;
  }
  // Unknown keys are noted before the known fields are read, so one call reports both kinds.
  for (const auto& [name, value] : object.items()) {
    if (!IsKnownField(name))
      problems.push_back("field \"" + name + "\" is not a field of a character");
  }
  // From here on the caller's record is overwritten even if the result is false; it then holds a
  // mix of new-character values and those that passed.
  record = characters::NewCharacter();
  FromJson visit{object, problems};
  characters::ForEachCharacterField(visit, record);
  return problems.size() == before;
}

Json RealToJson(const characters::Real48& real) {
  const double value = real.Value();
  // Below 9.0e15 a double holds whole numbers exactly and the cast fits, so 3 is written as 3 and
  // not 3.0.
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15) {
    return static_cast<std::int64_t>(value);
  }
  // Encoding the value again puts both sides of the comparison below through the same conversion.
  const characters::Real48 canonical = characters::Real48::From(value);
  // Tries one digit more each time until the rounded text encodes to the same real. For 2.5, one
  // digit gives "2", which differs; two digits give "2.5", which is returned.
  for (int digits = 1; digits < 17; ++digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    const double read = std::strtod(text, nullptr);
    if (characters::Real48::From(read) == canonical) return read;
  }
  return value;
}

}  // namespace cli
