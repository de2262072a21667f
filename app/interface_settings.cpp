/*
 * Overwrites selected fields of the three settings groups in place; a field not assigned here
 * keeps the value the caller passed in. The colour_screen flag reaches the pick list and the file
 * chooser, but not the prompts.
 */
#include "app/interface_settings.h"

namespace app {
namespace {

void ApplyPickList(ui::PickListSettings& list, bool colour_screen) {
  list.rows_visible = 12;
  if (colour_screen) {
    list.box_style = 9;
    list.box_fg = ui::kBlue;
    list.box_bg = ui::kLightGrey;
    list.item_fg = ui::kBlue;
    list.item_bg = ui::kLightGrey;
  }
  // Assigned on both kinds of screen, while bar_bg is left as it came in.
  list.bar_fg = ui::kWhite;
  list.left_mark = 16;
  list.right_mark = 17;
  list.choose_key = ui::kEnter;
}

// Takes no colour flag: these colours, such as white on red for the field, are assigned for a
// monochrome screen too.
void ApplyPrompts(ui::PromptSettings& prompt) {
  prompt.filler = ' ';
  prompt.cursor_at_start = true;
  prompt.first_key_erases = true;
  prompt.empty_number_invalid = true;
  prompt.field_fg = ui::kWhite;
  prompt.field_bg = ui::kRed;
  prompt.prompt_fg = ui::kLightCyan;
  prompt.prompt_bg = ui::kBlack;
  prompt.box_fg = ui::kWhite;
  prompt.box_bg = ui::kBlack;
  prompt.error_fg = ui::kYellow;
  prompt.error_bg = ui::kBlue;
  prompt.error_row = 25;
}

void ApplyFileChooser(ui::FileChooserSettings& chooser, bool colour_screen) {
  // Starts below the banner, which fills rows 1 to 5.
  chooser.top_row = 8;
  chooser.archive_files_only = true;
  chooser.list_directories = false;
  chooser.typed_names = false;
  // Unlike the pick list's, this box style is set whatever the screen; only the colours below
  // depend on the flag.
  chooser.box_style = 7;
  chooser.zoomed = true;
  chooser.brief_columns = 4;
  chooser.zoomed_bottom_row = 22;
  chooser.sort_order = ui::FileSortOrder::kName;
  if (colour_screen) {
    chooser.box_fg = ui::kWhite;
    chooser.box_bg = ui::kBlue;
    chooser.title_fg = ui::kYellow;
    chooser.title_bg = ui::kBlue;
    chooser.list_fg = ui::kLightGrey;
    chooser.list_bg = ui::kBlue;
    chooser.bar_fg = ui::kWhite;
    chooser.bar_bg = ui::kRed;
  }
}

}  // namespace

void ApplyInterfaceSettings(ui::InterfaceSettings& settings, bool colour_screen) {
  ApplyPickList(settings.pick_list, colour_screen);
  ApplyPrompts(settings.prompt);
  ApplyFileChooser(settings.file_chooser, colour_screen);
}

}  // namespace app
