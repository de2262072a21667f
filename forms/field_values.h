// A field's value in its two forms: the bound variable and the edit text.
// Formatting turns the variable into edit text, storing turns edit text back
// into the variable, checking tells whether the edit text may be stored.
// These work on one field and touch no screen; the engine shows what a
// check reports.
#pragma once

#include <string>

#include "forms/field_table.h"

namespace forms {

inline constexpr char kInvalidNumberMessage[] =
    "Invalid number - press any key ... and make correction!";

// The variable's value as edit text: texts as they stand (at most 80
// characters); numbers in decimal with "-" before negative values; reals as
// FormatReal writes them, without the point when the picture shows one;
// dates as their digits. Empty for a zero number when blank-when-zero is on,
// for day 0, and for a field without a variable.
std::string FormatValue(const InputField& field);

// The text written on the screen: the edit text merged into the picture.
std::string DisplayText(const InputField& field, char pad);

// Writes the edit text into the variable: texts as they stand; whole
// numbers read in decimal (0 when the text is not a number; a number beyond
// the variable's type is held at the type's nearest limit); reals read from
// the display text with the pads trimmed (0 when not a number); dates as
// their day number (0 when empty or not a date). An edit text that is what
// the variable already formats to leaves the variable untouched, so a value
// that the picture cannot show in full survives a pass through its field.
void StoreValue(const InputField& field, char pad);

struct FieldCheck {
  bool valid = true;
  // For an invalid field: the message to show; empty when the field only
  // beeps (an empty field that may not be left empty).
  std::string message;
};

// Whether the edit text may be stored: empty texts by the may-be-empty rule,
// numbers by their syntax and range, dates by their format and range.
FieldCheck CheckValue(const InputField& field, char pad);

}  // namespace forms
