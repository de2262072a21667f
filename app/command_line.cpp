/*
 * Picks the information request out of the parameters and builds the text that answers it. Nothing
 * is printed here: the caller gets an enum or a string and acts on it.
 */
#include "app/command_line.h"

#include "cli/subcommands.h"

namespace app {

// The match is exact and case-sensitive, so "--Help" is passed over, and the scan stops at the
// first hit: "-S --version --help" gives kVersion. An empty list gives kNone.
InfoRequest InfoRequested(const std::vector<std::string>& parameters) {
  for (const std::string& parameter : parameters) {
    if (parameter == "--help") return InfoRequest::kHelp;
    if (parameter == "--version") return InfoRequest::kVersion;
  }
  return InfoRequest::kNone;
}

std::string HelpText() {
  // A raw string: line breaks, blanks and quotes reach the output just as they stand here. It ends
  // with an empty line, which separates the settings from the subcommand summary appended to it.
  return R"(Usage: sagekeep [-S] [--help] [--version]
       sagekeep SUBCOMMAND ...

The Sagekeep 6.01: a referee's database of the characters of a role-playing
campaign, with a die roller, a save chart and a note pad. It runs full-screen
in a terminal of at least 80 columns and 25 rows.

  -S          skip the title screen (either case)
  --help      show this text and end
  --version   show the version and end

Keys:
  Up/Down, Home/End   move the menu bar       Enter   choose
  first letter        choose a menu item      Esc     leave / back
  F5                  die roller window, from any screen
  F6                  note pad, from any screen
  Ctrl-C              is an ordinary key: leave through " Quit to DOS "

Files, in the directory the program starts in:
  SKP.CFG       first line: the data directory (databases, note pads and
                print files are kept there)
  RACES.LST     race names offered while adding a character, one per line
  CLASSES.LST   class names, one per line
  "Sagekeep 6.01.ERR"  written when the program fails; please send it in

Settings (environment):
  SAGEKEEP_SOUND=bell|off      the terminal bell for the program's tones
                               (default bell)
  SAGEKEEP_PRINT_COMMAND=cmd   the command that prints (default lp)
  NO_COLOR=1                   monochrome screens

)" + cli::SubcommandSummary();
}

std::string VersionText() { return "The Sagekeep 6.01 (Morvane Products)\n"; }

}  // namespace app
