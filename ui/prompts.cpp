#include "ui/prompts.h"

#include <charconv>
#include <optional>

#include "os/ascii_case.h"
#include "ui/prompt_line.h"

namespace ui {
namespace {

constexpr int kNumberMin = -32768;
constexpr int kNumberMax = 32767;

Key ReadLine(Interface& interface, int x, int y, std::string_view prompt, int maxlen, int box,
             std::string& text, const CharFilter& filter) {
  PromptLine line(interface, x, y, prompt, maxlen, box);
  std::string edited = text;
  for (char& c : edited) c = filter(c);
  const Key key = line.Edit(edited, filter);
  if (key == kEnter) text = edited;
  return key;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The integer the whole text spells (one "+" or "-" allowed before the
// digits); nullopt when it does not parse. Values beyond the long range
// count as not parsing.
std::optional<long> ParseInteger(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Shows message on the error row until a key is pressed; returns the key.
Key ShowError(Interface& interface, const std::string& message) {
  const PromptSettings& s = interface.settings().prompt;
  const int row = s.error_row >= 1 && s.error_row <= kRows ? s.error_row : kRows;
  const Cursor cursor = interface.screen().cursor();
  const bool opened = interface.OpenWindow(1, row, kColumns, row, s.error_fg, s.error_bg, 0);
  interface.screen().HideCursor();
  interface.screen().PutCentred(row, s.error_fg, s.error_bg, message);
  const Key key = interface.GetKey();
  if (opened) interface.CloseWindow();
  interface.screen().set_cursor(cursor);
  return key;
}

}  // namespace

Key ReadYesNo(Interface& interface, int x, int y, std::string_view prompt, int box, bool& answer) {
  PromptLine line(interface, x, y, prompt, 1, box);
  char shown = answer ? 'Y' : 'N';
  interface.screen().ShowCursor();
  for (;;) {
    line.ShowWithCursor(std::string_view(&shown, 1), 0);
    const Key key = interface.GetKey();
    if (key == kEsc) return key;
    if (key == kEnter) {
      answer = shown == 'Y';
      return key;
    }
    const char upper = os::AsciiUpper(static_cast<char>(key));
    if (upper == 'Y' || upper == 'N') shown = upper;
  }
}

Key ReadUpperText(Interface& interface, int x, int y, std::string_view prompt, int maxlen, int box,
                  std::string& text) {
  return ReadLine(interface, x, y, prompt, maxlen, box, text,
                  [](char c) { return os::AsciiUpper(c); });
}

Key ReadText(Interface& interface, int x, int y, std::string_view prompt, int maxlen, int box,
             std::string& text) {
  return ReadLine(interface, x, y, prompt, maxlen, box, text, [](char c) { return c; });
}

Key ReadNumber(Interface& interface, int x, int y, int width, std::string_view prompt, int box,
               int& n, int min, int max) {
  if (max == 0) max = kNumberMax;
  if (min >= max) min = kNumberMin;
  const int start = n < min || n > max ? min : n;
  const std::string start_text = std::to_string(start);
  const std::string range_error = "Error value must be in the range " + std::to_string(min) +
                                  " to " + std::to_string(max) + " - press any key to resume";
  const bool empty_invalid = interface.settings().prompt.empty_number_invalid;

  PromptLine line(interface, x, y, prompt, width, box);
  std::string text = start_text;
  for (;;) {
    const Key key = line.Edit(text, [](char c) { return c; });
    if (key == kEsc) return key;
    const std::string_view entry = Trimmed(text);
    if (entry.empty() && !empty_invalid) {
      n = start;
      return key;
    }
    const std::optional<long> value = ParseInteger(entry);
    const Key answer = !value ? ShowError(interface, "Invalid number - press any key to resume")
                       : *value < min || *value > max ? ShowError(interface, range_error)
                                                      : Key{0};
    if (answer == 0) {
      n = static_cast<int>(*value);
      line.Show(std::to_string(n));
      return key;
    }
    if (answer == kEsc) text = start_text;
  }
}

}  // namespace ui
