/*
 * Carries values between a field's bound variable, its edit text and its picture, and checks typed
 * text against the field's limits. FormatValue turns the variable into edit text, DisplayText lays
 * that text into the picture, and StoreValue parses it back into the variable. StoreValue puts 0
 * for a number or date that does not parse, so a caller that wants bad input reported has to call
 * CheckValue first. Reals are checked and stored through RealText, because their edit text may
 * lack the decimal point that the picture supplies.
 */
#include "forms/field_values.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "forms/date_format.h"
#include "forms/number_text.h"
#include "text/picture.h"

namespace forms {
namespace {

bool IsWholeNumber(FieldType type) {
  return type == FieldType::kByte || type == FieldType::kWord || type == FieldType::kInteger ||
         type == FieldType::kLong;
}

// Calls `use` with the bound pointer when it points to a whole number.
template <typename Use>
void VisitWhole(const Variable& variable, Use use) {
  std::visit(
      [&use](const auto& bound) {
        using Bound = std::decay_t<decltype(bound)>;
        // The unbound state is no pointer, and strings and doubles are not integral, so for these
        // `use` is not even instantiated. A null pointer is skipped at run time.
        if constexpr (std::is_pointer_v<Bound>) {
          if constexpr (std::is_integral_v<std::remove_pointer_t<Bound>>) {
            if (bound != nullptr) use(bound);
          }
        }
      },
      variable);
}

std::optional<std::int64_t> WholeValue(const Variable& variable) {
  // Stays empty when nothing whole is bound, which lets callers tell that from a stored 0.
  std::optional<std::int64_t> value;
  VisitWhole(variable, [&value](auto* pointer) { value = *pointer; });
  return value;
}

void WriteWhole(const Variable& variable, std::int64_t value) {
  // Clamps to the range of the variable's own type instead of wrapping: 300 written to a byte
  // stores 255, and -5 stores 0.
  VisitWhole(variable, [value](auto* pointer) {
    using T = std::remove_pointer_t<decltype(pointer)>;
    *pointer = static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                       std::numeric_limits<T>::max()));
  });
}

template <typename T>
T* Bound(const Variable& variable) {
  // A variable bound to another type and a null pointer both come out as null, so callers need one
  // test.
  T* const* pointer = std::get_if<T*>(&variable);
  return pointer != nullptr ? *pointer : nullptr;
}

// The real as the field shows it, read back: the edit text merged into the
// picture (widened when the text is longer than the picture holds), pads
// trimmed, a leading "." given its "0", a final "." dropped.
std::string RealText(const InputField& field, char pad) {
  std::string picture = field.picture;
  const int excess = static_cast<int>(field.edit_text.size()) - field.input_positions;
  if (excess > 0) {
    const auto extra = static_cast<std::size_t>(excess);
    if (field.rules.right_justify) {
      // Widening on the left keeps the decimals in place: "1234567" in "###.##" has 2 characters
      // too many, is merged into "#####.##" and reads as 12345.67.
      picture.insert(0, extra, '#');
    } else {
      picture.append(extra, '#');
    }
  }
  std::string text =
      text::MergeIntoPicture(picture, field.edit_text, field.rules.right_justify, pad);
  const std::size_t first = text.find_first_not_of(pad);
  // Nothing but pads gives an empty text; the trimming below needs at least one other character.
  if (first == std::string::npos) return {};
  text = text.substr(first, text.find_last_not_of(pad) - first + 1);
  if (text.front() == '.') {
    text.insert(0, "0");
  } else if (text.size() > 1 && text[0] == '-' && text[1] == '.') {
    text.insert(1, "0");
  }
  // Runs after the "0" is added, so a lone "." becomes "0." and then "0", and the text is not left
  // empty.
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string RangeMessage(std::string_view min, std::string_view max) {
  return "Error value must be in the range " + std::string(min) + " to " + std::string(max) +
         " - press any key & correct";
}

// A second bound, on the text itself: a text longer than `length` must not sort after `text`.
struct Guard {
  std::size_t length;
  std::string_view text;
};

Guard GuardOf(FieldType type) {
  switch (type) {
    case FieldType::kByte:
      return {2, "255"};
    case FieldType::kWord:
      return {4, "65535"};
    case FieldType::kInteger:
      return {5, "32767"};
    default:
      return {11, "2147483647"};
  }
}

FieldCheck CheckWhole(const InputField& field) {
  const std::optional<std::int32_t> value = ParseLong(field.edit_text);
  if (!value) return {false, kInvalidNumberMessage};
  const Guard guard = GuardOf(field.type);
  // The comparison goes character by character, not by value. For a byte, "256" is longer than 2
  // and sorts after "255", so it is refused whatever the limits are; "99" also sorts after "255"
  // but is short enough to pass. A minus sign sorts before the digits, so "-32768" passes for an
  // integer.
  const bool beyond_guard =
      field.edit_text.size() > guard.length && std::string_view(field.edit_text) > guard.text;
  if (*value < field.limits.min || *value > field.limits.max || beyond_guard) {
    return {false,
            RangeMessage(std::to_string(field.limits.min), std::to_string(field.limits.max))};
  }
  return {};
}

FieldCheck CheckReal(const InputField& field, char pad) {
  // Parses the number as the picture shows it, so "1250" in "##.##" is tested as 12.50.
  const std::optional<double> value = ParseReal(RealText(field, pad));
  if (!value) return {false, kInvalidNumberMessage};
  if (*value < field.limits.real_min || *value > field.limits.real_max) {
    return {false, RangeMessage(FormatReal(field.limits.real_min, field.decimals),
                                FormatReal(field.limits.real_max, field.decimals))};
  }
  return {};
}

FieldCheck CheckDate(const InputField& field) {
  const int format = field.limits.date_format;
  const std::optional<std::uint16_t> day = ParseDateDigits(format, field.edit_text);
  if (!day) {
    return {false, "Error format is " + std::string(DateFormatName(format)) +
                       "  - press any key ... and make correction!"};
  }
  if (*day < field.limits.min || *day > field.limits.max) {
    // The casts need date limits that lie within 0 to 65535.
    return {false, RangeMessage(FormatDate(format, static_cast<std::uint16_t>(field.limits.min)),
                                FormatDate(format, static_cast<std::uint16_t>(field.limits.max)))};
  }
  return {};
}

}  // namespace

std::string FormatValue(const InputField& field) {
  const bool blank_zero = field.rules.blank_when_zero;
  if (field.type == FieldType::kText) {
    const std::string* text = Bound<std::string>(field.variable);
    // Only the copy is cut; the variable keeps its full text.
    return text != nullptr ? text->substr(0, kMaxTextLength) : std::string();
  }
  if (IsWholeNumber(field.type)) {
    const std::optional<std::int64_t> value = WholeValue(field.variable);
    if (!value || (blank_zero && *value == 0)) return {};
    return std::to_string(*value);
  }
  if (field.type == FieldType::kReal) {
    const double* value = Bound<double>(field.variable);
    if (value == nullptr || (blank_zero && *value == 0)) return {};
    std::string text = FormatReal(*value, field.decimals);
    // With fixed decimals the point belongs to the picture, so 12.50 becomes the edit text "1250".
    // Without them the point stays in the text.
    if (field.decimals != kNoDecimals) std::erase(text, '.');
    return text;
  }
  if (field.type == FieldType::kDate) {
    const std::uint16_t* day = Bound<std::uint16_t>(field.variable);
    return day != nullptr ? DateDigits(field.limits.date_format, *day) : std::string();
  }
  return {};
}

std::string DisplayText(const InputField& field, char pad) {
  return text::MergeIntoPicture(field.picture, field.edit_text, field.rules.right_justify, pad);
}

void StoreValue(const InputField& field, char pad) {
  // Text that still equals the formatted value writes nothing. This protects what the text cannot
  // show: a string of 100 characters is not cut to 80, and 1.239 shown with two decimals is not
  // rounded.
  if (field.edit_text == FormatValue(field)) return;
  if (field.type == FieldType::kText) {
    if (std::string* text = Bound<std::string>(field.variable)) *text = field.edit_text;
  } else if (IsWholeNumber(field.type)) {
    // An emptied field stores 0, which is also what a blank stands for under blank_when_zero.
    WriteWhole(field.variable, ParseLong(field.edit_text).value_or(0));
  } else if (field.type == FieldType::kReal) {
    if (double* value = Bound<double>(field.variable)) {
      *value = ParseReal(RealText(field, pad)).value_or(0);
    }
  } else if (field.type == FieldType::kDate) {
    if (std::uint16_t* day = Bound<std::uint16_t>(field.variable)) {
      *day = ParseDateDigits(field.limits.date_format, field.edit_text).value_or(0);
    }
  }
}

FieldCheck CheckValue(const InputField& field, char pad) {
  if (field.type == FieldType::kNone) return {};
  // Decided before any parsing, so that an empty number or date is judged by may_be_empty alone
  // and brings no message of its own.
  if (field.edit_text.empty()) return {field.rules.may_be_empty, {}};
  if (IsWholeNumber(field.type)) return CheckWhole(field);
  if (field.type == FieldType::kReal) return CheckReal(field, pad);
  if (field.type == FieldType::kDate) return CheckDate(field);
  // Text fields end here: apart from emptiness, their content is not checked.
  return {};
}

}  // namespace forms
