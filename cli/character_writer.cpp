/*
 * Turns one record into JSON or CSV text: ForEachCharacterField hands each field to a Writer,
 * which appends straight to the caller's buffer. The Writer's overloads pick the form by type:
 * text, 6-byte real, integer, or an array of these. JSON keys are looked up by a running field
 * count, so fields must be visited in the order of kCharacterFields. A NUL in a text does not stop
 * the writing; it clears a flag that both record functions return at the end.
 */
#include "cli/character_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "characters/character_fields.h"
#include "cli/character_columns.h"
#include "cli/csv.h"
#include "cli/pc_text.h"

namespace cli {
namespace {

template <class T>
void AppendWhole(T value, std::string& out) {
  // Room for the longest 64-bit value, -9223372036854775808 with its 20 characters, so to_chars
  // cannot run out of space and its error code is not looked at.
  char text[24];
  const auto end = std::to_chars(text, text + sizeof text, value);
  out.append(text, end.ptr);
}

void AppendJsonString(std::string_view pc, std::string& out) {
  out.push_back('"');
  for (const char c : pc) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (c == '\0') {
      out += "\\u0000";
    } else {
      AppendPcAsUtf8(std::string_view(&c, 1), out);
    }
  }
  out.push_back('"');
}

// Writes every field, as JSON or CSV.
struct Writer {
  std::string& out;
  bool json;
  bool clean = true;  // no NUL met
  std::size_t row = 0;
  std::string utf8;

  void Text(std::string_view pc) {
    if (pc.find('\0') != std::string_view::npos) clean = false;
    if (json) return AppendJsonString(pc, out);
    utf8.clear();
    AppendPcAsUtf8(pc, utf8);
    AppendCsvField(utf8, out);
  }
  template <std::size_t N>
  void Value(const characters::FixedText<N>& text) {
    Text(std::string_view(reinterpret_cast<const char*>(text.bytes.data() + 1), text.Length()));
  }
  void Value(const characters::Real48& real) { AppendReal(real, out); }
  template <class T>
  requires std::is_integral_v<T>
  void Value(T number) { AppendWhole(number, out); }

  void Separate(bool first) {
    if (!first) out.push_back(',');
  }

  template <class T>
  void operator()(const T& value) {
    const bool first = row++ == 0;
    Separate(first);
    if (json) Key();
    Value(value);
  }
  // A list counts as one field in `row`. JSON gives it one key and an array, [1,2,3]; CSV gives
  // each element its own cell, 1,2,3, so the header needs a column per element.
  template <class T, std::size_t K>
  void operator()(const std::array<T, K>& list) {
    const bool first = row++ == 0;
    Separate(first);
    if (json) {
      Key();
      out.push_back('[');
    }
    for (std::size_t i = 0; i < K; ++i) {
      if (i > 0) out.push_back(',');
      Value(list[i]);
    }
    if (json) out.push_back(']');
  }
  void Key() {
    out.push_back('"');
    // The caller has already counted this field, so the first one arrives with row at 1 and takes
    // entry 0.
    out += characters::kCharacterFields[row - 1].export_name;
    out += "\":";
  }
};

}  // namespace

void AppendReal(const characters::Real48& real, std::string& out) {
  static const double kLargestReal = characters::Real48::From(HUGE_VAL).Value();
  const double value = real.Value();
  // Below 9.0e15 a double holds every whole number exactly (2^53 is a little more), so the cast
  // loses nothing.
  if (value == std::trunc(value) && std::fabs(value) < 9.0e15) {
    return AppendWhole(static_cast<std::int64_t>(value), out);
  }
  const characters::Real48 canonical = characters::Real48::From(value);
  char text[40];
  // Tries one more digit each round until the text reads back to the same real: 1.5 gives "2" with
  // one digit, which fails, then "1.5". Seventeen digits identify any double, so the last round is
  // accepted untested.
  for (int digits = 1; digits <= 17; ++digits) {
    const int length = std::snprintf(text, sizeof text, "%.*g", digits, value);
    const double read = std::strtod(text, nullptr);
    // Not beyond the largest real, which the import would refuse.
    const bool importable = std::fabs(read) <= kLargestReal;
    if ((characters::Real48::From(read) == canonical && importable) || digits == 17) {
      out.append(text, static_cast<std::size_t>(length));
      return;
    }
  }
}

bool AppendJsonObject(const characters::CharacterRecord& record, std::string& out) {
  Writer writer{out, true, true, 0, {}};
  out.push_back('{');
  characters::ForEachCharacterField(writer, record);
  out.push_back('}');
  return writer.clean;
}

bool AppendCsvRecord(const characters::CharacterRecord& record, std::string& out) {
  Writer writer{out, false, true, 0, {}};
  characters::ForEachCharacterField(writer, record);
  out += "\r\n";
  return writer.clean;
}

void AppendCsvHeader(std::string& out) {
  bool first = true;
  for (const CharacterColumn& column : CharacterColumns()) {
    if (!first) out.push_back(',');
    first = false;
    out += column.csv_name;
  }
  out += "\r\n";
}

}  // namespace cli
