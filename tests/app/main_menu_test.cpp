// The main menu cycle: its record, the keys that choose, and the dispatch.
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include "app/shell.h"
#include "os/clock_text.h"
#include "tests/app/shell_fixture.h"

namespace app {
namespace {

using testing::CallLog;
using testing::ShellFixture;

// Replaces each feature by one that logs its name, so a test can see what the menu called. Sort
// and Extract stays unconnected here; SortFixture adds it together with the database calls it
// needs.
struct MenuFixture : ShellFixture {
  explicit MenuFixture(bool colours = true) : ShellFixture(colours) {
    Features& f = context.features;
    f.run_die_roller = log.Record("die roller");
    f.show_save_chart = log.Record("save chart");
    f.search_and_browse = log.Record("search");
    f.add_characters = log.Record("add");
    f.list_characters = log.Record("list");
    f.select_database = log.Record("select");
    f.rebuild_indexes = log.Record("rebuild");
  }
  CallLog log;
};

// The item number is the place in the menu counted from 1: 'g' picks " Get a New Database ", the
// seventh, and so calls "select". No Enter is scripted, so the letter alone has to choose. Item 6
// has tests of its own below.
TEST(MainMenu, FirstLetterChoosesAtOnceInEitherCase) {
  const struct {
    char key;
    int item;
    const char* call;
  } kCases[] = {{'d', 1, "die roller"}, {'V', 2, "save chart"}, {'e', 3, "search"}, {'A', 4, "add"},
                {'l', 5, "list"},       {'g', 7, "select"},     {'R', 8, "rebuild"}};
  for (const auto& c : kCases) {
    MenuFixture f;
    f.console.Type(std::string(1, c.key));
    MainMenuCycle(f.context);
    EXPECT_EQ(f.context.state.menu_choice, c.item) << c.key;
    EXPECT_EQ(f.log.calls, std::vector<std::string>{c.call}) << c.key;
    EXPECT_FALSE(f.context.state.quit_requested);
  }
}

TEST(MainMenu, QQuitsAtOnce) {
  for (const char* key : {"q", "Q"}) {
    MenuFixture f;
    f.console.Type(key);
    MainMenuCycle(f.context);
    EXPECT_TRUE(f.context.state.quit_requested);
    EXPECT_EQ(f.context.state.menu_choice, kQuit);
    EXPECT_TRUE(f.log.calls.empty());
  }
}

TEST(MainMenu, EscMovesTheBarToQuitAndEnterThenQuits) {
  MenuFixture f;
  f.console.Press(ui::kEsc);
  // A turn of waiting between the two keys, so that there is a frame with the bar in its new place
  // to check.
  f.console.Idle();
  f.console.Press(ui::kEnter);
  MainMenuCycle(f.context);
  EXPECT_TRUE(f.context.state.quit_requested);
  EXPECT_TRUE(f.log.calls.empty());
  // While it waited after Esc the bar stood on " Quit to DOS ".
  EXPECT_EQ(f.Shown(19).substr(25, 13), " Quit to DOS ");
  // The first item is in row 11, so Quit, the ninth, is in row 19. Blue in row 11 shows that the
  // bar has left the first item.
  EXPECT_EQ(f.console.shown().At(26, 19).bg, ui::kMagenta);
  EXPECT_EQ(f.console.shown().At(26, 11).bg, ui::kBlue);
}

// The choice lives in the context and outlasts a cycle: 'g' leaves 7, so Enter alone chooses 7
// again, and Down then Enter chooses 8.
TEST(MainMenu, BarStartsOnTheItemChosenLast) {
  MenuFixture f;
  f.console.Type("g");
  MainMenuCycle(f.context);
  f.console.Press(ui::kEnter);
  MainMenuCycle(f.context);
  EXPECT_EQ(f.log.calls, (std::vector<std::string>{"select", "select"}));
  f.console.Press(ui::kDown);
  f.console.Press(ui::kEnter);
  MainMenuCycle(f.context);
  EXPECT_EQ(f.log.calls.back(), "rebuild");
}

// One fixture serves all the keys, so each cycle must take exactly its own key and return without
// calling the feature that is not there.
TEST(MainMenu, ItemsWithoutAFeatureReturnToTheMenuAtOnce) {
  ShellFixture f;  // no feature connected
  for (const char* key : {"d", "v", "e", "a", "l", "s", "g", "r"}) {
    f.console.Type(key);
    MainMenuCycle(f.context);
    EXPECT_FALSE(f.context.state.quit_requested) << key;
  }
  EXPECT_TRUE(f.console.ScriptDone());
}

TEST(MainMenu, ScreenWhileWaitingInColour) {
  MenuFixture f;
  // Quitting ends the cycle without opening anything else, so the frame shown last is the menu as
  // it waited for this key.
  f.console.Type("q");
  MainMenuCycle(f.context);
  const ui::Screen& s = f.console.shown();
  EXPECT_EQ(s.RowText(2).substr(30, 18), "THE SAGEKEEP V6.01");
  EXPECT_EQ(s.RowText(7).substr(21, 37), std::string(37, '\xDF'));   // box style 5: top bar
  EXPECT_EQ(s.RowText(20).substr(21, 37), std::string(37, '\xC4'));  // and bottom line
  EXPECT_EQ(s.RowText(8).substr(33, 12), "The Sagekeep");
  EXPECT_EQ(s.RowText(9).substr(31, 16), "Morvane Products");
  EXPECT_EQ(s.At(34, 8).fg, ui::kYellow);
  const char* kItems[] = {
      " Die Roller ",         " View Save Chart ",     " Edit/Delete/Print Character ",
      " Add a Character ",    " List Characters ",     " Sort and Extract ",
      " Get a New Database ", " Rebuild Index Files ", " Quit to DOS "};
  for (int i = 0; i < 9; ++i) {
    const std::string text = kItems[i];
    // Offsets in RowText count from 0 and columns from 1, so offset 25 is column 26. That column
    // holds the item's leading blank, column 27 its first letter and column 28 its second, which
    // is why the colour checks below look at 27 and 28.
    EXPECT_EQ(s.RowText(11 + i).substr(25, text.size()), text);  // margin 3 inside column 22
  }
  // The bar on item 1; other items light cyan on blue with a yellow letter.
  EXPECT_EQ(s.At(28, 11).fg, ui::kWhite);
  EXPECT_EQ(s.At(28, 11).bg, ui::kMagenta);
  EXPECT_EQ(s.At(27, 12).fg, ui::kYellow);
  EXPECT_EQ(s.At(28, 12).fg, ui::kLightCyan);
  EXPECT_EQ(s.At(28, 12).bg, ui::kBlue);
  EXPECT_EQ(s.At(22, 7).fg, ui::kWhite);
  EXPECT_EQ(s.RowText(22).substr(0, 15), "F5 = Die Roller");
  EXPECT_EQ(s.RowText(22).substr(67, 13), "F6 = Note Pad");
  EXPECT_EQ(s.At(1, 22).fg, ui::kWhite);
  EXPECT_EQ(s.RowText(24).substr(4, 10), "Database: ");
  EXPECT_FALSE(s.cursor().visible);
}

// Without colours the background is black everywhere checked, so the bar is told apart by its
// white text against the light grey of the other items. First letters are white as well.
TEST(MainMenu, MonochromePalette) {
  MenuFixture f(false);
  f.console.Type("q");
  MainMenuCycle(f.context);
  const ui::Screen& s = f.console.shown();
  EXPECT_EQ(s.At(28, 11).fg, ui::kWhite);
  EXPECT_EQ(s.At(28, 11).bg, ui::kBlack);
  EXPECT_EQ(s.At(28, 12).fg, ui::kLightGrey);
  EXPECT_EQ(s.At(28, 12).bg, ui::kBlack);
  EXPECT_EQ(s.At(27, 12).fg, ui::kWhite);
  EXPECT_EQ(s.At(34, 8).fg, ui::kWhite);
}

TEST(MainMenu, ClockTicksOnlyWhileTheMenuWaits) {
  MenuFixture f;
  ApplyInterfaceSettings(f.context);
  f.clock.Set(std::chrono::system_clock::now());
  const std::string at_menu = os::TimeText(f.clock.Now());
  std::string during_feature;
  // The feature moves the clock on and then waits for a key, reading the time on the screen before
  // it returns. An unchanged time shows that the menu's clock stood still meanwhile.
  f.context.features.select_database = [&] {
    f.clock.Advance(5000);
    f.interface.GetKey();  // the feature waits; the idle hook runs
    during_feature = f.Row(24).substr(64, at_menu.size());
  };
  // The whole script is queued first, because the feature runs inside MainMenuCycle: two idle
  // turns and 'g' are for the menu, three idle turns and 'z' for the feature's GetKey.
  f.console.Idle(2);
  f.console.Type("g");
  f.console.Idle(3);
  f.console.Type("z");
  MainMenuCycle(f.context);
  EXPECT_EQ(during_feature, at_menu);
  f.console.Idle(2);
  f.console.Type("q");
  MainMenuCycle(f.context);
  EXPECT_EQ(f.Shown(24).substr(64, at_menu.size()), os::TimeText(f.clock.Now()));
  // Makes sure that the clock moved far enough to change the text; otherwise the two comparisons
  // above would prove nothing.
  EXPECT_NE(os::TimeText(f.clock.Now()), at_menu);
}

// Connects item 6 and the database calls to one log, so that their order can be checked.
// open_answer is read when the feature asks, so a test can still change it after construction.
struct SortFixture : MenuFixture {
  SortFixture() {
    context.features.ensure_database_open = [this] {
      log.calls.push_back("ensure");
      return open_answer;
    };
    context.features.sort_and_extract = [this](const std::string& name) {
      log.calls.push_back("sort " + name);
    };
    context.database.name = [] { return std::string("data/WORLD.DAT"); };
    context.database.close = log.Record("close");
    context.database.open = [this](const std::string& name) {
      log.calls.push_back("open " + name);
    };
  }
  bool open_answer = true;
};

TEST(MainMenu, SortAndExtractClosesTheDatabaseAndOpensItAgain) {
  SortFixture f;
  f.screen().PutText(1, 10, ui::kRed, ui::kGreen, "leftover");
  f.console.Type("s");
  MainMenuCycle(f.context);
  // The database is closed while the sort runs, and both the sort and the later open get the name
  // it had before.
  EXPECT_EQ(f.log.calls, (std::vector<std::string>{"ensure", "close", "sort data/WORLD.DAT",
                                                   "open data/WORLD.DAT"}));
}

// A false answer from ensure_database_open ends the item before the close, so there is nothing to
// sort or to open again.
TEST(MainMenu, SortAndExtractDeclinedDoesNothingMore) {
  SortFixture f;
  f.open_answer = false;
  f.console.Type("s");
  MainMenuCycle(f.context);
  EXPECT_EQ(f.log.calls, std::vector<std::string>{"ensure"});
  // The menu must be gone from the screen even though the item was declined. The rows above, where
  // the title stands, are not checked.
  for (int y = 6; y <= 25; ++y) EXPECT_EQ(f.Row(y), std::string(80, ' ')) << y;
}

}  // namespace
}  // namespace app
