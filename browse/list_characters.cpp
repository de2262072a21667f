/*
 * Pages through the live characters of the open database by record number. Records are read into
 * the shared record buffer, so a listing replaces the record held there. ListCharacters first
 * secures an open database, then repeats a round of order question, listing and closing question
 * until the referee leaves with Q or answers N. RunListing does the paging, and its false result
 * skips the closing question.
 */
#include "browse/list_characters.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "browse/centred_text.h"
#include "browse/text_window.h"
#include "browse/upper_key.h"
#include "characters/character_store.h"
#include "db/data_file.h"
#include "opening/select_database.h"

namespace browse {
namespace {

// Rows 6 to 24 hold 19 lines, which leaves row 25 for the key prompt.
constexpr int kPageLines = 19;
// Two pages, so that going back shows the page before the one on screen.
constexpr int kPageUpRecords = 38;

void DrawHeader(ui::Screen& screen) {
  screen.ClearArea(1, 1, 80, 25, ui::kWhite, ui::kBlack);
  screen.DrawFilledBox(1, 2, 80, 3, ui::kWhite, ui::kBlue, 0);
  screen.DrawHorizLine(1, 80, 1, ui::kWhite, ui::kBlue, 1);
  screen.DrawHorizLine(1, 80, 4, ui::kWhite, ui::kBlue, 1);
  screen.PutCentred(2, ui::kWhite, ui::kBlue, "The Sagekeep Character Listing");
  screen.PutCentred(3, ui::kWhite, ui::kBlue, "-= Morvane Products =-");
  screen.HideCursor();
}

// True for forward.
bool AskOrder(ui::Interface& interface) {
  ui::Screen& screen = interface.screen();
  screen.ClearRow(6, ui::kWhite, ui::kMagenta);
  screen.PutCentred(6, ui::kWhite, ui::kBlack,
                    " List in which order? [ (F)orward or (B)ackward ] ");
  // The two recoloured columns depend on the wording and length of the prompt above; change them
  // together.
  screen.RecolourArea(40, 6, 40, 6, ui::kLightCyan, ui::kBlack);
  screen.RecolourArea(53, 6, 53, 6, ui::kLightCyan, ui::kBlack);
  ui::Key key = 0;
  while (key != 'F' && key != 'B') key = UpperKey(interface.GetKey());
  screen.ClearRow(6, ui::kWhite, ui::kBlack);
  return key == 'F';
}

std::string Padded(std::string text, std::size_t width) {
  // Taking the larger size means a long text is not cut; it pushes the later columns right
  // instead.
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

// Lists the live records; false when the referee left with Q.
bool RunListing(sheet::CharacterContext& context, bool forward) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = interface.screen();
  characters::CharacterStore store(context.engine, context.database);
  characters::CharacterRecord& record = context.character.CurrentRecord;
  TextWindow window(screen, 6, 25);
  // The total includes record 0, which holds no character, so the last record number is n - 1.
  const std::int32_t n = db::TotalRecs(context.database.CharacterFile);
  const int step = forward ? 1 : -1;
  int listed = 0;
  int on_page = 0;
  for (std::int32_t rec_no = forward ? 1 : n - 1; forward ? rec_no <= n - 1 : rec_no >= 1;
       rec_no += step) {
    record = store.Read(rec_no);
    // Deleted records take no line, so a page is 19 live characters, while PgUp counts record
    // numbers and may repeat more or fewer lines when there are gaps.
    if (record.RecStatus != 0) continue;
    ++listed;
    ++on_page;
    window.WriteLine(ListingLine(record), listed % 2 != 0 ? ui::kLightCyan : ui::kYellow,
                     ui::kBlack);
    if (on_page < kPageLines) continue;
    screen.PutText(1, 25, ui::kWhite, ui::kBlack,
                   CentredIn("[ <Q>uit  <PgUp>  Other = Continue ]", 79, kDottedFill));
    on_page = 0;
    const ui::Key key = UpperKey(interface.GetKey());
    screen.ClearRow(25, ui::kWhite, ui::kBlack);
    if (key == 'Q') {
      screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
      return false;
    }
    if (key == ui::kPgUp) {
      window.Clear();
      // Back by 38 before the loop's own step: the listing resumes 37
      // records earlier, or at the first (last) record.
      if (forward) {
        // With no gaps, a page showing 39 to 57 stops at 57; 57 - 38 is 19, and the loop's step
        // resumes at 20, the previous page. From 19 the result would be below 1, so 0 is stored
        // and the step gives 1.
        rec_no = rec_no - kPageUpRecords < 1 ? 0 : rec_no - kPageUpRecords;
      } else {
        // The mirror case: n stands one past the last record, so the loop's step down lands on n -
        // 1.
        rec_no = rec_no + kPageUpRecords > n - 1 ? n : rec_no + kPageUpRecords;
      }
      listed -= kPageUpRecords;  // even, so the colours alternate on
    }
  }
  return true;
}

bool AskViewAgain(sheet::CharacterContext& context) {
  ui::Interface& interface = context.interface;
  ui::Screen& screen = interface.screen();
  screen.ClearRow(5, ui::kWhite, ui::kRed);
  screen.PutText(1, 5, ui::kWhite, ui::kRed, CentredIn("[ View list again? ]", 80, kDottedFill));
  // The file's own count is shown because listed is lowered by PgUp and serves just to alternate
  // the colours.
  const std::string total =
      "[ Total Players: " + std::to_string(db::LiveRecs(context.database.CharacterFile)) + " ]";
  screen.PutCentred(25, ui::kWhite, ui::kRed, CentredIn(total, 79, kDottedFill));
  ui::Key key = 0;
  while (key != 'Y' && key != 'N') key = UpperKey(interface.GetKey());
  screen.ClearArea(1, 5, 80, 25, ui::kWhite, ui::kBlack);
  return key == 'Y';
}

}  // namespace

std::string ListingLine(const characters::CharacterRecord& record) {
  char level[8];
  std::snprintf(level, sizeof level, "%5d", record.Level);
  return Padded(record.Name.Value(), 31) + Padded(record.Race.Value(), 21) +
         Padded(record.Class.Value(), 18) + Padded(record.PCStatus.Value(), 4) + level;
}

void ListCharacters(sheet::CharacterContext& context) {
  ui::Screen& screen = context.screen();
  screen.ClearArea(1, 6, 80, 25, ui::kWhite, ui::kBlack);
  if (!opening::EnsureDatabaseOpen(context.interface, context.engine, context.database)) return;
  DrawHeader(screen);
  for (;;) {
    // The order is asked inside the loop, so viewing the list again may use the other direction.
    if (!RunListing(context, AskOrder(context.interface))) return;
    if (!AskViewAgain(context)) {
      screen.ClearRow(5, ui::kWhite, ui::kBlack);
      return;
    }
  }
}

}  // namespace browse
