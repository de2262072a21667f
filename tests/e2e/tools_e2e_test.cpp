// The hot keys from the main menu and from a feature: the quick die window
// and the note pad open over the screen and leave it as it was; the note
// pad's file on disk.
#include <gtest/gtest.h>

#include "tests/e2e/database_on_disk.h"
#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

constexpr char kMenuText[] = " Quit to DOS";  // capture-pane drops trailing blanks
constexpr int kClockRow = 24;

class ToolsE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    SAGEKEEP_REQUIRE_TMUX();
    ASSERT_TRUE(tmux.started());
    ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  }

  // The screen's text, the ticking clock row left out, and whether the menu
  // bar is still drawn on its first item. (tmux writes the colours of
  // cleared and of written blanks differently, so the coloured rows are not
  // compared as a whole.)
  std::vector<std::string> StillRows() {
    std::vector<std::string> rows = tmux.Rows();
    rows[kClockRow - 1].clear();
    bool bar_shown = false;
    for (const std::string& row : tmux.ColouredRows())
      bar_shown = bar_shown || row.find("\x1b[45m Die Roller") != std::string::npos;
    rows.push_back(bar_shown ? "bar on Die Roller" : "no bar");
    return rows;
  }

  bool WaitUntilGone(const std::string& text) {
    return tmux.WaitUntil([&] { return tmux.Screen().find(text) == std::string::npos; });
  }

  // Opens the note pad on `name`; `create` answers the new-file question.
  void OpenPad(const std::string& name, bool create) {
    tmux.SendKeys("F6");
    ASSERT_TRUE(tmux.WaitForText("Enter notepad filename:")) << tmux.Screen();
    tmux.Type(name);
    tmux.SendKeys("Enter");
    if (create) {
      ASSERT_TRUE(tmux.WaitForText("File does not exist, create it?")) << tmux.Screen();
      tmux.Type("y");
    }
    ASSERT_TRUE(tmux.WaitForText(" <F1> for HELP ")) << tmux.Screen();
  }

  TempDirectory here;
  TmuxSession tmux{here.path(), {"-S"}};
};

TEST_F(ToolsE2e, QuickDieWindowRollsAndRestoresTheMenu) {
  const std::vector<std::string> menu = StillRows();
  tmux.SendKeys("F5");
  ASSERT_TRUE(tmux.WaitForText("Again?:")) << tmux.Screen();
  EXPECT_NE(tmux.Rows()[2].find("Die : 100"), std::string::npos) << tmux.Screen();
  tmux.Type("6");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitUntil([&] {
    const std::string row = tmux.Rows()[4];
    const std::size_t at = row.find("Result: ");
    return at != std::string::npos && at + 9 < row.size() && row[at + 8] >= '1' &&
           row[at + 8] <= '6' && row[at + 9] == ' ';
  })) << tmux.Screen();
  tmux.Type("n");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(WaitUntilGone("Again?:")) << tmux.Screen();
  EXPECT_EQ(StillRows(), menu);
  tmux.Type("q");  // the menu still reads keys
  EXPECT_TRUE(tmux.WaitForExit()) << tmux.Screen();
}

// The hot keys work inside a feature too: the save chart gets F5 and F6
// after their tools have closed, ignores them, and still answers its keys.
TEST_F(ToolsE2e, HotKeysOpenOverTheSaveChartAndLeaveItAsItWas) {
  tmux.Type("v");
  ASSERT_TRUE(tmux.WaitForText("<Q> => Quit")) << tmux.Screen();
  const std::vector<std::string> chart = StillRows();

  tmux.SendKeys("F5");
  ASSERT_TRUE(tmux.WaitForText("Again?:")) << tmux.Screen();
  tmux.SendKeys("Escape");
  ASSERT_TRUE(WaitUntilGone("Again?:")) << tmux.Screen();
  EXPECT_EQ(StillRows(), chart);

  tmux.SendKeys("F6");
  ASSERT_TRUE(tmux.WaitForText("Enter notepad filename:")) << tmux.Screen();
  tmux.SendKeys("Escape");
  ASSERT_TRUE(WaitUntilGone("NOTE PAD")) << tmux.Screen();
  EXPECT_EQ(StillRows(), chart);

  tmux.Type("q");
  ASSERT_TRUE(WaitUntilGone("<Q> => Quit")) << tmux.Screen();
  ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  EXPECT_FALSE(tmux.Dead());
}

TEST_F(ToolsE2e, NotePadSavesTwentyCrLfLinesWithF10OrCtrlZAndAbortKeepsTheFile) {
  const std::filesystem::path pad = here.path() / "NOTES.PAD";
  const std::vector<std::string> menu = StillRows();

  OpenPad("notes", /*create=*/true);
  EXPECT_NE(tmux.Screen().find(" NOTES.PAD "), std::string::npos) << tmux.Screen();
  EXPECT_FALSE(std::filesystem::exists(pad));  // made only when saved
  tmux.Type("Goblins at the ford");
  tmux.SendKeys("Enter");
  tmux.Type("Second line");
  tmux.SendKeys("F10");
  ASSERT_TRUE(WaitUntilGone("NOTE PAD")) << tmux.Screen();
  EXPECT_EQ(StillRows(), menu);
  std::string crlf_lines;
  for (int line = 3; line <= 20; ++line) crlf_lines += "\r\n";
  EXPECT_EQ(FileBytes(pad), "Goblins at the ford\r\nSecond line\r\n" + crlf_lines);

  // The file is read back; Ctrl-Z saves too.
  OpenPad("notes", /*create=*/false);
  ASSERT_TRUE(tmux.WaitForText("Goblins at the ford")) << tmux.Screen();
  tmux.SendKeys("Down");
  tmux.SendKeys("Down");
  tmux.Type("Third line");
  tmux.SendKeys("C-z");
  ASSERT_TRUE(WaitUntilGone("NOTE PAD")) << tmux.Screen();
  EXPECT_EQ(StillRows(), menu);
  const std::string saved = FileBytes(pad);
  EXPECT_EQ(saved, "Goblins at the ford\r\nSecond line\r\nThird line\r\n" + crlf_lines.substr(2));

  // Esc and "Y" to " Abort? " leave the file alone.
  OpenPad("notes", /*create=*/false);
  tmux.Type("scribble");
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitForText(" Abort? ")) << tmux.Screen();
  tmux.Type("y");
  ASSERT_TRUE(WaitUntilGone("NOTE PAD")) << tmux.Screen();
  EXPECT_EQ(StillRows(), menu);
  EXPECT_EQ(FileBytes(pad), saved);
}

}  // namespace
}  // namespace e2e
