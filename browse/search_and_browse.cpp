/*
 * Runs the interactive search: pick a type, enter a text, then work on the character found from a
 * command bar. SearchAndBrowse owns one BrowseState and passes it through these stages; the
 * searching itself is done by FindFirst and Step. The character shown lives in the shared record
 * buffer, while KeyInMemory tells whether it may be edited, viewed, deleted or printed. Failed
 * steps and deletions empty that key, and the command bar checks it before running those four
 * commands. Leaving the bar with S starts again at the type question, with Q ends the browse.
 */
#include "browse/search_and_browse.h"

#include <optional>
#include <string>

#include "browse/browse_search.h"
#include "browse/centred_text.h"
#include "browse/delete_character.h"
#include "browse/upper_key.h"
#include "browse/view_character.h"
#include "characters/character_keys.h"
#include "characters/read_only.h"
#include "characters/sheet_values.h"
#include "opening/read_only_notices.h"
#include "opening/select_database.h"
#include "sheet/sheet_editor.h"
#include "sheet/wait_any_key.h"
#include "ui/prompts.h"
#include "ui/tones.h"

namespace browse {
namespace {

constexpr ui::Key kBoxTee = 195, kBoxTeeLeft = 180;        // single line
constexpr ui::Key kDoubleTee = 199, kDoubleTeeLeft = 182;  // double sides
constexpr char kDownArrow = 25, kUpArrow = 24;

// kNewSearch goes back to the type question, kLeave ends the whole browse, and kFound goes on to
// the command bar.
enum class Outcome { kFound, kNewSearch, kLeave };

void DrawBanner(sheet::CharacterContext& context) {
  if (context.draw_banner) context.draw_banner();
}

// The search type letter, or Esc.
ui::Key AskSearchType(sheet::CharacterContext& context) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = context.screen();
  DrawBanner(context);
  const bool opened = interface.OpenWindow(45, 10, 75, 18, ui::kLightCyan, ui::kRed, 6);
  screen.HideCursor();
  screen.PutBetween(45, 75, 11, ui::kYellow, ui::kRed, "Select type of search:");
  screen.Set(45, 12, {kBoxTee, ui::kLightCyan, ui::kRed});
  screen.Set(75, 12, {kBoxTeeLeft, ui::kLightCyan, ui::kRed});
  screen.DrawHorizLine(46, 74, 12, ui::kLightCyan, ui::kRed, 1);
  const char* const lines[] = {"N - Name           ", "R - Race           ", "L - Level          ",
                               "C - Class          ", "S - Status (PC/NPC)", " <ESC> - Quit "};
  // Six lines from row 13 end at row 18, so the Esc line is written over the window's bottom
  // border.
  int row = 13;
  for (const char* line : lines) screen.PutBetween(45, 75, row++, ui::kWhite, ui::kRed, line);
  ui::Key key = 0;
  for (;;) {
    key = UpperKey(interface.GetKey());
    if (key == ui::kEsc || key == 'N' || key == 'R' || key == 'L' || key == 'C' || key == 'S') {
      break;
    }
    interface.Play(ui::ErrorTone());
  }
  // Closing depends on the result of OpenWindow, so that a window that did not open is not matched
  // by a close.
  if (opened) interface.CloseWindow();
  return key;
}

void DrawSearchBox(ui::Screen& screen) {
  screen.HideCursor();
  screen.DrawFilledBox(15, 8, 65, 14, ui::kWhite, ui::kMagenta, 2);
  screen.Set(15, 10, {kDoubleTee, ui::kWhite, ui::kMagenta});
  screen.Set(65, 10, {kDoubleTeeLeft, ui::kWhite, ui::kMagenta});
  screen.DrawHorizLine(16, 64, 10, ui::kWhite, ui::kMagenta, 1);
}

const char* PromptFor(char type) {
  switch (type) {
    case 'R':
      return "Enter the RACE to search for:";
    case 'L':
      return "Enter the LEVEL to search for:";
    case 'C':
      return "Enter the CLASS to search for:";
    case 'S':
      return "Enter the STATUS to search for:";
    default:
      return "Enter the NAME to search for:";
  }
}

// The search text typed into the box, upper-cased and without blanks at
// either end; nothing after Esc. An empty entry is refused.
std::optional<std::string> AskSearchText(sheet::CharacterContext& context, char type) {
  ui::Interface& interface = context.interface;
  ui::PromptSettings& prompt = interface.settings().prompt;
  DrawSearchBox(context.screen());
  context.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta, PromptFor(type));
  // A status search starts with PC filled in. Matching is by prefix, so PC does not find NPC
  // characters.
  std::string text = type == 'S' ? "PC" : "";
  // The prompt colours belong to the interface's shared settings. They are saved here and put back
  // before either return below, or later prompts elsewhere would keep the white on blue.
  const int field_fg = prompt.field_fg, field_bg = prompt.field_bg;
  prompt.field_fg = ui::kWhite;
  prompt.field_bg = ui::kBlue;
  ui::Key key = 0;
  for (;;) {
    key = ui::ReadUpperText(interface, 25, 11, "", 30, 0, text);
    // Esc is tested first, so it leaves the loop even with an empty field; any other ending key
    // needs some text.
    if (key == ui::kEsc || !text.empty()) break;
    interface.Play(ui::ErrorTone());
  }
  prompt.field_fg = field_fg;
  prompt.field_bg = field_bg;
  if (key == ui::kEsc) return std::nullopt;
  return std::string(WithoutBlanks(text));
}

char AskLevelMode(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  const bool opened = interface.OpenWindow(20, 10, 60, 17, ui::kLightGrey, ui::kBlue, 9);
  screen.PutCentred(11, ui::kYellow, ui::kBlue, "SELECT ONE:");
  screen.PutText(28, 13, ui::kWhite, ui::kBlue, "G)reater than or equal to");
  screen.PutText(28, 14, ui::kWhite, ui::kBlue, "L)ess than or equal to");
  screen.PutText(28, 15, ui::kWhite, ui::kBlue, "E)qual to");
  // Recolours just column 28 of the three rows, the letters G, L and E that can be typed.
  screen.RecolourArea(28, 13, 28, 15, ui::kYellow, ui::kBlue);
  ui::Key key = 0;
  while (key != 'G' && key != 'L' && key != 'E') key = UpperKey(interface.GetKey());
  if (opened) interface.CloseWindow();
  return static_cast<char>(key);
}

// Shows the name from the record buffer, so it must follow a successful FindFirst or Step; after a
// failure the buffer may hold a record that does not match.
void ShowName(sheet::CharacterContext& context) {
  context.screen().PutCentred(11, ui::kYellow, ui::kBlue,
                              CentredIn(context.character.CurrentRecord.Name.Value(), 30));
}

void ShowMessage(ui::Screen& screen, const char* text, int fg, int bg) {
  screen.PutCentred(11, fg, bg, CentredIn(text, 30, kDottedFill));
}

bool AskSearchAgain(ui::Interface& interface) {
  interface.screen().PutCentred(12, ui::kWhite, ui::kMagenta, CentredIn("Search again? (Y/N)", 30));
  for (;;) {
    const ui::Key key = UpperKey(interface.GetKey());
    if (key == 'Y' || key == 'N') return key == 'Y';
    interface.Play(ui::Chime());
  }
}

// Asks for search texts of state.SearchType until one finds a character.
Outcome SearchUntilFound(sheet::CharacterContext& context, BrowseState& state) {
  ui::Screen& screen = context.screen();
  for (;;) {
    std::optional<std::string> text = AskSearchText(context, state.SearchType);
    if (!text) {
      screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
      return Outcome::kNewSearch;
    }
    state.SearchText = *text;
    const bool level = state.SearchType == 'L';
    // The comparison must be chosen before FindFirst, which reads LevelMode; the other types do
    // not use it.
    if (level) state.LevelMode = AskLevelMode(context.interface);
    if (FindFirst(context, state)) {
      ShowName(context);
      return Outcome::kFound;
    }
    ShowMessage(screen, " Player not found! ", ui::kYellow, level ? ui::kMagenta : ui::kBlue);
    // Answering N here leaves the browse altogether, whereas Esc at the text entry returns to the
    // type question.
    if (!AskSearchAgain(context.interface)) {
      screen.ClearArea(1, 6, 80, 22, ui::kWhite, ui::kBlack);
      DrawBanner(context);
      return Outcome::kLeave;
    }
    state.KeyInMemory.clear();
  }
}

void DrawCommandBar(ui::Screen& screen) {
  const std::string next_prev =
      std::string("[") + kDownArrow + "]:Next  [" + kUpArrow + "]:Prev  <E>dit   <V>iew";
  screen.PutCentred(12, ui::kWhite, ui::kMagenta, next_prev);
  screen.PutCentred(13, ui::kWhite, ui::kMagenta, "<S>earch  <D>elete  <P>rint  <Q>uit");
}

void RefuseWithoutCharacter(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  const bool opened = interface.OpenWindow(40, 8, 78, 11, ui::kWhite, ui::kRed, 6);
  screen.PutBetween(40, 78, 9, ui::kYellow, ui::kRed, "No player name in memory.");
  screen.PutBetween(40, 78, 10, ui::kYellow, ui::kRed, "Please select one.");
  screen.PutBetween(40, 78, 11, ui::kWhite, ui::kRed, " [ Press any key ] ");
  sheet::WaitAnyKey(interface);
  if (opened) interface.CloseWindow();
}

void ShowStep(sheet::CharacterContext& context, BrowseState& state, Direction direction) {
  // At either end Step has emptied KeyInMemory, so E, V, D and P are refused until an arrow finds
  // a character again. For example, Down on the last level match shows the end message, and Up
  // then scans back from the last record.
  if (Step(context, state, direction)) {
    ShowName(context);
    return;
  }
  const bool level = state.SearchType == 'L';
  const char* text = direction == Direction::kNext
                         ? (level ? " End of Database! " : " End of Database ")
                         : (level ? " Beginning of Database! " : " Beginning of Database ");
  ShowMessage(context.screen(), text, ui::kWhite, ui::kBlue);
}

void EditCharacter(sheet::CharacterContext& context, BrowseState& state) {
  if (opening::RefuseChangeIfReadOnly(context.interface, context.database)) return;
  if (sheet::EditCurrentCharacter(context, state.KeyInMemory, state.CurrentRecNo)) {
    // Editing may change the name, so the key is taken afresh from the record buffer.
    // DeleteCharacter compares this key with the stored name, and an outdated one would make it
    // report a changed record and delete nothing.
    state.KeyInMemory = characters::NameKey(context.character.CurrentRecord);
  } else {
    state.KeyInMemory.clear();  // the record shown is no longer there
  }
  // The box and banner are drawn again once editing is over; the command bar follows from the loop
  // in RunCommandBar.
  DrawSearchBox(context.screen());
  DrawBanner(context);
  context.screen().PutCentred(9, ui::kLightCyan, ui::kMagenta,
                              "Key in memory: " + state.SearchText);
}

void ViewCurrent(sheet::CharacterContext& context) {
  ui::Interface& interface = context.interface;
  // The flag is raised for this view alone and lowered at the end, since the flags are shared with
  // the editing commands.
  context.flags.SheetViewMode = true;
  interface.SaveScreen(1);
  // The viewer is given the context, not a record, so the sheet values must be loaded from the
  // record buffer before it runs.
  characters::LoadSheet(context.character.CurrentRecord, context.values());
  ViewCharacter(context);
  interface.RestoreScreen(1);
  // Restoring comes before disposing, because the saved screen in slot 1 is still needed until
  // then. PrintCurrent uses the same slot in the same order.
  interface.DisposeScreen(1);
  context.flags.SheetViewMode = false;
}

void PrintCurrent(const BrowseContext& context) {
  // Calling an empty std::function would throw std::bad_function_call, so the test comes before
  // any screen work.
  if (!context.print_sheet) return;
  ui::Interface& interface = context.sheet.interface;
  interface.SaveScreen(1);
  context.print_sheet(context.sheet.character.CurrentRecord);
  interface.RestoreScreen(1);
  interface.DisposeScreen(1);
}

// Runs commands on the current character until S (true) or Q (false).
bool RunCommandBar(const BrowseContext& context, BrowseState& state) {
  sheet::CharacterContext& sheet = context.sheet;
  for (;;) {
    // Drawn on each pass, which also replaces the "Search again?" question that shares row 12.
    DrawCommandBar(sheet.screen());
    const ui::Key key = UpperKey(sheet.interface.GetKey());
    switch (key) {
      // The arrows work without a current character, as they are the way back to one after an end
      // message or a deletion.
      case ui::kDown:
        ShowStep(sheet, state, Direction::kNext);
        break;
      case ui::kUp:
        ShowStep(sheet, state, Direction::kPrev);
        break;
      case 'E':
      case 'V':
      case 'D':
      case 'P':
        // One test covers the four commands that need a character, so none of them checks the key
        // itself; a new command of that kind belongs in this group.
        if (state.KeyInMemory.empty()) {
          RefuseWithoutCharacter(sheet.interface);
        } else if (key == 'E') {
          EditCharacter(sheet, state);
        } else if (key == 'V') {
          ViewCurrent(sheet);
        } else if (key == 'D') {
          DeleteCharacter(sheet, state);
        } else {
          PrintCurrent(context);
        }
        break;
      case 'S':
        return true;
      case 'Q':
        return false;
      default:
        break;
    }
  }
}

}  // namespace

void SearchAndBrowse(const BrowseContext& context) {
  sheet::CharacterContext& sheet = context.sheet;
  ui::Screen& screen = sheet.screen();
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!opening::EnsureDatabaseOpen(sheet.interface, sheet.engine, sheet.database)) return;
  // Cleared before any command can open the sheet, so that a flag left set by adding a character
  // does not carry over into an edit here.
  sheet.flags.AddingCharacter = false;
  // Declared outside the loop, so a new search keeps the old state until it is overwritten.
  // SearchType and SearchText are set again before FindFirst reads them.
  BrowseState state;
  for (;;) {
    const ui::Key type = AskSearchType(sheet);
    if (type == ui::kEsc) {
      screen.ClearArea(1, 6, 80, 22, ui::kWhite, ui::kBlack);
      return;
    }
    state.SearchType = static_cast<char>(type);
    const Outcome outcome = SearchUntilFound(sheet, state);
    // SearchUntilFound has already cleared the area and redrawn the banner in this case, so
    // nothing is left to tidy up.
    if (outcome == Outcome::kLeave) return;
    if (outcome == Outcome::kNewSearch) continue;
    if (!RunCommandBar(context, state)) {
      screen.ClearArea(1, 6, 80, 22, ui::kWhite, ui::kBlack);
      return;
    }
  }
}

}  // namespace browse
