/*
 * Exercises the one-line input fields: text, yes/no and number prompts. Each test types its whole
 * key script first, then calls a Read function, which edits in a field on the screen and returns
 * the key that ended it. The caller's variable goes in as the starting value and comes back
 * changed after Enter, but untouched after Esc. Since the fixture copies the screen before each
 * key acts, screens[n] shows the effect of the first n keys, and f.screen() shows what remains
 * after the call.
 */
#include "ui/prompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_script.h"
#include "tests/support/screen_text.h"
#include "tests/ui/recording_fixture.h"

namespace ui {
namespace {

using testing::Keys;
using testing::RecordingFixture;
using testing::TextAt;
using testing::Trim;

// The position asked for, followed by where the prompt and the field are expected to land.
struct LayoutCase {
  const char* prompt;
  int x, y;
  int prompt_x, prompt_y;
  int field_x, field_y;
};

TEST(Prompts, PlacePromptAndFieldByTheLayoutRules) {
  // A plain prompt pushes the field right by its length: 10 + 6 = 16. A leading '^' puts the
  // prompt on the row above and '_' on the row below, with the field at the column asked for. A
  // column of 0 becomes 2, and so does a row of 0 or 26. Too far right, everything moves left
  // until it ends at column 80: prompt 6 plus field 4 is 10 columns, so 78 becomes 71. For "^Long
  // prompt" the 11 characters of the prompt decide, giving 70.
  const LayoutCase cases[] = {
      {"Name: ", 10, 5, 10, 5, 16, 5}, {"^Name", 10, 5, 10, 4, 10, 5},
      {"_Name", 10, 5, 10, 6, 10, 5},  {"Name: ", 0, 5, 2, 5, 8, 5},
      {"Name: ", 10, 0, 10, 2, 16, 2}, {"Name: ", 10, 26, 10, 2, 16, 2},
      {"Name: ", 78, 5, 71, 5, 77, 5}, {"^Long prompt", 75, 5, 70, 4, 70, 5},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::string(c.prompt) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    RecordingFixture f;
    f.console.Type("\r");
    std::string text = "ab";
    EXPECT_EQ(ReadUpperText(f.interface, c.x, c.y, c.prompt, 4, 0, text), kEnter);
    // The marker character steers the layout and is not displayed, so it is dropped before
    // comparing.
    const std::string shown_prompt = c.prompt[0] == '^' || c.prompt[0] == '_'
                                         ? std::string(c.prompt + 1)
                                         : std::string(c.prompt);
    const Screen& s = f.screen();
    EXPECT_EQ(TextAt(s, c.prompt_x, c.prompt_y, static_cast<int>(shown_prompt.size())),
              shown_prompt);
    EXPECT_EQ(s.At(c.prompt_x, c.prompt_y).fg, kLightGrey);
    // The starting text is already shown in capitals, and the unused part of the 4-column field is
    // filled with character B0.
    EXPECT_EQ(TextAt(s, c.field_x, c.field_y, 4), "AB\xB0\xB0");
    EXPECT_EQ(s.At(c.field_x, c.field_y).fg, kBlack);
    EXPECT_EQ(s.At(c.field_x, c.field_y).bg, kLightGrey);
    // While editing, the cursor stood just after the text.
    ASSERT_EQ(f.screens.size(), 1u);
    EXPECT_EQ(f.screens[0].cursor().x, c.field_x + 2);
    EXPECT_EQ(f.screens[0].cursor().y, c.field_y);
    EXPECT_TRUE(f.screens[0].cursor().visible);
    EXPECT_FALSE(s.cursor().visible);
  }
}

TEST(Prompts, BoxedPromptDrawsAWindowAndRestoresTheScreen) {
  RecordingFixture f;
  PromptSettings& p = f.interface.settings().prompt;
  p.box_fg = kWhite;
  p.box_bg = kBlack;
  for (int y = 1; y <= kRows; ++y) f.screen().PutText(1, y, kGreen, kBrown, std::string(80, 'x'));
  f.screen().HideCursor();
  const Screen before = f.screen();
  f.console.Type("n\r");
  bool answer = true;
  // 40 characters long, so from column 19 the one-character answer lands on 59 and the box edges
  // on 18 and 60.
  const std::string prompt = " No database selected.  Choose one now? ";
  EXPECT_EQ(ReadYesNo(f.interface, 19, 12, prompt, 1, answer), kEnter);
  EXPECT_FALSE(answer);
  EXPECT_SCREEN_EQ(f.screen(), before);

  const Screen& during = f.screens.at(0);
  EXPECT_EQ(during.At(18, 11).ch, 218);
  EXPECT_EQ(during.At(60, 11).ch, 191);
  EXPECT_EQ(during.At(18, 13).ch, 192);
  EXPECT_EQ(during.At(60, 13).ch, 217);
  EXPECT_EQ(during.At(18, 12).fg, kWhite);
  EXPECT_EQ(TextAt(during, 19, 12, 41), prompt + "Y");
  EXPECT_EQ(TextAt(during, 19, 13, 41), std::string(41, '\xC4'));
  EXPECT_EQ(during.cursor().x, 59);
  // The second copy was taken at Enter, after 'n' had replaced the Y.
  EXPECT_EQ(TextAt(f.screens.at(1), 59, 12, 1), "N");
}

struct EditCase {
  const char* start;
  std::string keys;
  const char* expected;
};

// The field is 6 wide and the cursor starts after the text.
TEST(Prompts, EditingKeysChangeTheText) {
  // Cursor moves stop at both ends: after four times Left, Backspace finds nothing to remove and
  // Del takes the A, leaving BC. Ins switches to overwriting, so 'z' typed on the B gives AZC;
  // overwriting past the end appends, and a second Ins returns to inserting. A full field refuses
  // further characters, even in the middle, and a starting text of 8 characters is cut to 6.
  // Function, Tab and mouse keys leave the text alone.
  const EditCase cases[] = {
      {"ab", "cd\r", "ABCD"},
      {"ABC", Keys({kBackspace, kEnter}), "AB"},
      {"ABC", Keys({kLeft, kBackspace, kEnter}), "AC"},
      {"ABC", Keys({kHome, 'x', kEnter}), "XABC"},
      {"ABC", Keys({kHome, kDel, kEnter}), "BC"},
      {"ABC", Keys({kEnd, kDel, kEnter}), "ABC"},
      {"ABC", Keys({kLeft, kLeft, kLeft, kLeft, kBackspace, kDel, kEnter}), "BC"},
      {"ABC", Keys({kHome, kRight, kRight, kRight, kRight, 'd', kEnter}), "ABCD"},
      {"ABC", Keys({kHome, kRight, kIns, 'z', kEnter}), "AZC"},
      {"ABC", Keys({kHome, kIns, 'w', 'x', 'y', 'z', kEnter}), "WXYZ"},
      {"ABC", Keys({kHome, kIns, kIns, 'w', kEnter}), "WABC"},
      {"ABCDEF", Keys({'g', kHome, 'h', kEnter}), "ABCDEF"},
      {"ABCDEFGH", Keys({kEnter}), "ABCDEF"},
      {"A", Keys({kF1, kUp, kTab, kMouseLeftButton, 'b', kEnter}), "AB"},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " -> " + c.expected);
    RecordingFixture f;
    f.console.Type(c.keys);
    std::string text = c.start;
    EXPECT_EQ(ReadUpperText(f.interface, 10, 5, "", 6, 0, text), kEnter);
    EXPECT_EQ(text, c.expected);
    EXPECT_TRUE(f.console.ScriptDone());
  }
}

TEST(Prompts, OverwriteModeShowsABlockCursor) {
  RecordingFixture f;
  f.console.Type(Keys({kIns, kIns, kEnter}));
  std::string text;
  ReadUpperText(f.interface, 10, 5, "", 6, 0, text);
  // Three keys give three copies: before the first Ins, after it, and after the second. The size
  // is asserted because the indexes below rely on it.
  ASSERT_EQ(f.screens.size(), 3u);
  EXPECT_EQ(f.screens[0].cursor().shape, CursorShape::kNormal);
  EXPECT_EQ(f.screens[1].cursor().shape, CursorShape::kBlock);
  EXPECT_EQ(f.screens[2].cursor().shape, CursorShape::kNormal);
}

// The 'd' was typed into the field but must not reach the caller's string.
TEST(Prompts, EscLeavesTheTextAsItWasAndReturns27) {
  RecordingFixture f;
  f.console.Type(Keys({'d', kEsc}));
  std::string text = "ABC";
  EXPECT_EQ(ReadUpperText(f.interface, 10, 5, "", 6, 0, text), 27);
  EXPECT_EQ(text, "ABC");
}

TEST(Prompts, ReadTextKeepsTheCase) {
  RecordingFixture f;
  f.console.Type("Cd\r");
  std::string text = "ab";
  EXPECT_EQ(ReadText(f.interface, 10, 5, "", 6, 0, text), kEnter);
  EXPECT_EQ(text, "abCd");
}

// The two settings under test, the keys to type, and the text expected from a field that starts
// with ABC.
struct SettingsCase {
  bool cursor_at_start;
  bool first_key_erases;
  std::string keys;
  const char* expected;
};

TEST(Prompts, CursorStartAndFirstKeyEraseFollowTheSettings) {
  // With erasing on, 'x' replaces ABC and 'y' then follows normally, giving XY. Any editing key
  // used first cancels the erasing: Left and then 'x' gives ABXC, and Del at the start removes the
  // A before 'x' goes in, giving XBC.
  const SettingsCase cases[] = {
      {false, false, "x\r", "ABCX"},
      {true, false, "x\r", "XABC"},
      {false, true, "xy\r", "XY"},
      {false, true, Keys({kLeft, 'x', kEnter}), "ABXC"},
      {false, true, Keys({kEnter}), "ABC"},
      {true, true, Keys({kDel, 'x', kEnter}), "XBC"},
      // Keys the field ignores are not the first key of the edit.
      {true, true, Keys({kF9, 'x', kEnter}), "X"},
      {true, true, Keys({kF5, kTab, kUp, kMouseLeftButton, 'x', 'y', kEnter}), "XY"},
      // A first key that moves the cursor or switches the mode edits the text.
      {true, true, Keys({kHome, 'x', kEnter}), "XABC"},
      {true, true, Keys({kEnd, 'x', kEnter}), "ABCX"},
      {true, true, Keys({kIns, 'x', kEnter}), "XBC"},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.expected);
    RecordingFixture f;
    f.interface.settings().prompt.cursor_at_start = c.cursor_at_start;
    f.interface.settings().prompt.first_key_erases = c.first_key_erases;
    f.console.Type(c.keys);
    std::string text = "ABC";
    ReadUpperText(f.interface, 10, 5, "", 6, 0, text);
    EXPECT_EQ(text, c.expected);
    // Column 10 is the start of the field; 13 is just after the three characters of ABC.
    EXPECT_EQ(f.screens.at(0).cursor().x, c.cursor_at_start ? 10 : 13);
  }
}

// The answer before and after the call, with the key that must end it.
struct YesNoCase {
  bool start;
  std::string keys;
  bool expected;
  Key end;
};

TEST(Prompts, YesNoTakesOnlyYAndN) {
  // Other characters are passed over, so "xq1 N" still ends as no. Backspace and Del cannot empty
  // the field, and Esc drops a 'y' already typed.
  const YesNoCase cases[] = {
      {true, "\r", true, kEnter},
      {false, "\r", false, kEnter},
      {true, "n\r", false, kEnter},
      {false, "Y\r", true, kEnter},
      {true, "xq1 N\r", false, kEnter},
      {false, Keys({'y', kEsc}), false, kEsc},
      {true, Keys({kBackspace, kDel, kEnter}), true, kEnter},
  };
  for (const YesNoCase& c : cases) {
    SCOPED_TRACE(c.keys);
    RecordingFixture f;
    f.console.Type(c.keys);
    bool answer = c.start;
    EXPECT_EQ(ReadYesNo(f.interface, 10, 5, "Again? ", 0, answer), c.end);
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(TextAt(f.screens.at(0), 17, 5, 1), c.start ? "Y" : "N");
  }
}

// Compared with the whole trimmed message row, so it has to match the displayed text exactly.
constexpr const char* kInvalid = "Invalid number - press any key to resume";

// Equal min and max switch the caller's range off, leaving the 16-bit limits of -32768 to 32767.
// The last member has a default, so most cases can omit it.
struct NumberCase {
  int start, min, max;
  std::string keys;
  int expected;
  Key end;
  std::vector<std::string> messages;  // shown on the error row, in order
  bool empty_invalid = false;
};

TEST(Prompts, NumbersAreParsedAndRangeChecked) {
  const std::string range_1_10 =
      "Error value must be in the range 1 to 10 - press any key to resume";
  // The key that dismisses a message is used up and does not reach the field. After 32768 is
  // refused, 'x' closes the message, Backspace removes the 8, and 3276 is accepted. Esc at a
  // message also restores the old value, so a following Enter returns 5. A starting value outside
  // the range, 50 for 1 to 10, is replaced by the minimum without a message. An empty field keeps
  // the old number unless empty_invalid is set.
  const NumberCase cases[] = {
      {5, 1, 10, "\r", 5, kEnter, {}},
      {50, 1, 10, "\r", 1, kEnter, {}},
      {5, 1, 10, Keys({kBackspace, '7', kEnter}), 7, kEnter, {}},
      {5, 1, 10, Keys({kBackspace, ' ', '+', '8', ' ', kEnter}), 8, kEnter, {}},
      {5, 0, 0, Keys({kBackspace, '3', '2', '7', '6', '7', kEnter}), 32767, kEnter, {}},
      {5,
       0,
       0,
       Keys({kBackspace, '3', '2', '7', '6', '8', kEnter, 'x', kBackspace, kEnter}),
       3276,
       kEnter,
       {"Error value must be in the range 0 to 32767 - press any key to resume"}},
      {5, 10, 10, Keys({kBackspace, '-', '3', '2', '7', '6', '8', kEnter}), -32768, kEnter, {}},
      {5,
       1,
       10,
       Keys({kBackspace, '1', '1', kEnter, ' ', kBackspace, kBackspace, '9', kEnter}),
       9,
       kEnter,
       {range_1_10}},
      {5, 1, 10, Keys({'a', kEnter, ' ', kBackspace, kEnter}), 5, kEnter, {kInvalid}},
      {5,
       1,
       10,
       Keys({kHome, '-', '-', kEnter, 'x', kHome, kDel, kDel, kEnter}),
       5,
       kEnter,
       {kInvalid}},
      {5, 1, 10, Keys({kBackspace, '+', '-', '3', kEnter, kEsc, kEsc}), 5, kEsc, {kInvalid}},
      {5, 1, 10, Keys({kBackspace, kEnter}), 5, kEnter, {}},
      {5, 1, 10, Keys({kBackspace, kEnter, 'x', '4', kEnter}), 4, kEnter, {kInvalid}, true},
      {5, 1, 10, Keys({kBackspace, '8', kEsc}), 5, kEsc, {}},
      {5, 1, 10, Keys({kBackspace, '0', kEnter, kEsc, kEnter}), 5, kEnter, {range_1_10}},
      {5, 1, 10, Keys({kBackspace, 'z', kEnter, kEsc, kEsc}), 5, kEsc, {kInvalid}},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.keys);
    RecordingFixture f;
    PromptSettings& p = f.interface.settings().prompt;
    p.empty_number_invalid = c.empty_invalid;
    p.error_fg = kYellow;
    p.error_bg = kBlue;
    f.console.Type(c.keys);
    int n = c.start;
    EXPECT_EQ(ReadNumber(f.interface, 10, 5, 6, "", 0, n, c.min, c.max), c.end);
    EXPECT_EQ(n, c.expected);
    EXPECT_TRUE(f.console.ScriptDone());
    std::vector<std::string> messages;
    // A message waits for one key, so it appears in exactly one copy; copies with a blank row 25
    // were taken during editing. Checking column 1 as well shows that the colour reaches beyond
    // the centred text.
    for (const Screen& s : f.screens) {
      const std::string row = Trim(s.RowText(25));
      if (row.empty()) continue;
      messages.push_back(row);
      EXPECT_EQ(s.At(40, 25).fg, kYellow);
      EXPECT_EQ(s.At(1, 25).bg, kBlue);
    }
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(Trim(f.screen().RowText(25)), "");
  }
}

TEST(Prompts, EscAtTheMessagePutsTheOldValueBackInTheField) {
  RecordingFixture f;
  f.console.Type(Keys({kBackspace, '0', kEnter, kEsc, kEnter}));
  int n = 5;
  ReadNumber(f.interface, 10, 5, 3, "", 0, n, 1, 10);
  // The copies show, in order: 5, the empty field, 0, the message, and the field after Esc. The
  // fifth is therefore the one to check.
  ASSERT_EQ(f.screens.size(), 5u);
  EXPECT_EQ(TextAt(f.screens[4], 10, 5, 3), "5\xB0\xB0");
}

TEST(Prompts, MessagesUseTheConfiguredRow) {
  RecordingFixture f;
  f.interface.settings().prompt.error_row = 3;
  // Something has to lie on the row beforehand, or restoring it could not be told from clearing
  // it.
  f.screen().PutText(1, 3, kGreen, kBlack, "under the message");
  const Screen before = f.screen();
  f.console.Type(Keys({'x', kEnter, kEsc, kEnter}));
  int n = 5;
  ReadNumber(f.interface, 10, 10, 3, "", 0, n, 1, 10);
  // The third copy: 'x' made the field "5x", Enter refused it, and the message was waiting for
  // Esc.
  EXPECT_EQ(Trim(f.screens.at(2).RowText(3)), kInvalid);
  EXPECT_EQ(f.screen().RowText(3), before.RowText(3));
  // Row text carries no colours, so one cell is compared as well.
  EXPECT_EQ(f.screen().At(1, 3), before.At(1, 3));
}

}  // namespace
}  // namespace ui
