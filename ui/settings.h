// Settings of the prompt, pick-list and file-chooser services. Each field
// starts at the service's own default; the program changes some of them
// once at start-up.
#pragma once

#include <cstdint>

#include "ui/keys.h"
#include "ui/screen.h"

namespace ui {

struct PromptSettings {
  std::uint8_t filler = 176;          // shown in the empty part of a field
  bool cursor_at_start = false;       // false: the cursor starts after the text
  bool first_key_erases = false;      // a printable first key empties the field
  bool empty_number_invalid = false;  // false: an empty number keeps the old value
  int field_fg = kBlack, field_bg = kLightGrey;
  int prompt_fg = kLightGrey, prompt_bg = kBlack;
  int box_fg = kLightGrey, box_bg = kBlack;
  int error_fg = kWhite, error_bg = kRed;
  int error_row = 25;
};

// The defaults are plain light grey on black so that the bar (drawn in the
// item foreground) still stands out on a monochrome screen, where only
// "black background or not" and brightness can be shown.
struct PickListSettings {
  int rows_visible = 10;
  int box_style = 1;
  int box_fg = kLightGrey, box_bg = kBlack;
  int item_fg = kLightGrey, item_bg = kBlack;
  int bar_fg = kBlack;  // the bar's background is the item foreground
  std::uint8_t left_mark = ' ', right_mark = ' ';
  Key choose_key = kEnter;
};

enum class FileSortOrder : std::uint8_t { kName, kExtension, kNone };

struct FileChooserSettings {
  int top_row = 5;
  bool archive_files_only = false;  // true: plain files only
  bool list_directories = true;     // false: the mask's directory cannot be left
  bool typed_names = true;          // the user may type a name into the chooser
  int box_style = 2;
  bool zoomed = false;  // one file per row at start
  int brief_columns = 4;
  int zoomed_bottom_row = 22;
  FileSortOrder sort_order = FileSortOrder::kName;
  int box_fg = kWhite, box_bg = kBlue;
  int title_fg = kYellow, title_bg = kBlue;
  int list_fg = kLightGrey, list_bg = kBlue;
  int bar_fg = kWhite, bar_bg = kRed;
};

struct InterfaceSettings {
  PromptSettings prompt;
  PickListSettings pick_list;
  FileChooserSettings file_chooser;
};

}  // namespace ui
