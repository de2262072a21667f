#include "ui/prompt_line.h"

#include <algorithm>

namespace ui {
namespace {

enum class Placement { kInline, kAbove, kBelow };

bool IsEditingKey(Key key) {
  switch (key) {
    case kBackspace:
    case kDel:
    case kLeft:
    case kRight:
    case kHome:
    case kEnd:
    case kIns:
      return true;
    default:
      return false;
  }
}

}  // namespace

PromptLine::PromptLine(Interface& interface, int x, int y, std::string_view prompt, int width,
                       int box)
    : interface_(interface), width_(std::max(width, 1)) {
  Placement placement = Placement::kInline;
  if (!prompt.empty() && (prompt.front() == '^' || prompt.front() == '_')) {
    placement = prompt.front() == '^' ? Placement::kAbove : Placement::kBelow;
    prompt.remove_prefix(1);
  }
  const int prompt_len = static_cast<int>(prompt.size());
  const int line_len =
      placement == Placement::kInline ? prompt_len + width_ : std::max(prompt_len, width_);
  if (x == 0) x = 2;
  if (y < 1 || y > kRows) y = 2;
  x = std::max(1, std::min(x, kColumns + 1 - line_len));

  field_x_ = placement == Placement::kInline ? x + prompt_len : x;
  field_y_ = y;
  const int prompt_y = placement == Placement::kAbove   ? y - 1
                       : placement == Placement::kBelow ? y + 1
                                                        : y;
  const PromptSettings& s = interface_.settings().prompt;
  if (box != 0) {
    windowed_ = interface_.OpenWindow(x - 1, std::min(y, prompt_y) - 1, x + line_len,
                                      std::max(y, prompt_y) + 1, s.box_fg, s.box_bg, box);
  }
  interface_.screen().PutText(x, prompt_y, s.prompt_fg, s.prompt_bg, prompt);
}

PromptLine::~PromptLine() {
  interface_.screen().HideCursor();
  if (windowed_) {
    interface_.CloseWindow();
    interface_.screen().HideCursor();
  }
}

void PromptLine::Show(std::string_view text) {
  const PromptSettings& s = interface_.settings().prompt;
  std::string shown(text.substr(0, static_cast<std::size_t>(width_)));
  shown.resize(static_cast<std::size_t>(width_), static_cast<char>(s.filler));
  interface_.screen().PutText(field_x_, field_y_, s.field_fg, s.field_bg, shown);
}

void PromptLine::ShowWithCursor(std::string_view text, int pos) {
  Show(text);
  Screen& screen = interface_.screen();
  screen.MoveCursor(field_x_ + std::min(pos, width_ - 1), field_y_);
  Cursor cursor = screen.cursor();
  cursor.visible = true;
  screen.set_cursor(cursor);
}

Key PromptLine::Edit(std::string& text, const CharFilter& filter) {
  const PromptSettings& s = interface_.settings().prompt;
  const auto width = static_cast<std::size_t>(width_);
  if (text.size() > width) text.resize(width);
  std::size_t pos = s.cursor_at_start ? 0 : text.size();
  bool insert = true;
  bool first_key = true;
  Screen& screen = interface_.screen();
  screen.ShowCursor();
  for (;;) {
    screen.SetCursorShape(insert ? CursorShape::kNormal : CursorShape::kBlock);
    ShowWithCursor(text, static_cast<int>(pos));
    const Key key = interface_.GetKey();
    if (key == kEnter || key == kEsc) return key;
    const std::optional<std::uint8_t> typed = TypedByte(key);
    const bool printable = typed.has_value();
    if (!printable && !IsEditingKey(key)) continue;
    if (first_key && printable && s.first_key_erases) {
      text.clear();
      pos = 0;
    }
    first_key = false;
    switch (key) {
      case kBackspace:
        if (pos > 0) text.erase(--pos, 1);
        break;
      case kDel:
        if (pos < text.size()) text.erase(pos, 1);
        break;
      case kLeft:
        if (pos > 0) --pos;
        break;
      case kRight:
        if (pos < text.size()) ++pos;
        break;
      case kHome:
        pos = 0;
        break;
      case kEnd:
        pos = text.size();
        break;
      case kIns:
        insert = !insert;
        break;
      default: {
        const char c = filter(static_cast<char>(*typed));
        if (!insert && pos < text.size()) {
          text[pos++] = c;
        } else if (text.size() < width) {
          text.insert(pos++, 1, c);
        }
      }
    }
  }
}

}  // namespace ui
