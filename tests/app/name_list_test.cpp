// RACES.LST and CLASSES.LST: the line rules, the limits and the error box.
#include "app/name_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "tests/app/shell_fixture.h"

namespace app {
namespace {

using os::testing::TempWorkingDirectory;
using testing::ShellFixture;
using Names = std::vector<std::string>;

// Lines "<prefix>1" … "<prefix>n", each ended by `end`.
std::string NumberedLines(const std::string& prefix, int n, const std::string& end = "\r\n") {
  std::string text;
  for (int i = 1; i <= n; ++i) text += prefix + std::to_string(i) + end;
  return text;
}

// Writes the text to a real file in a fresh directory, since ParseNameListFile reads by name
// through a file system. It must report success even for an empty file or one with too many names.
Names Parse(const std::string& content, const NameListRules& rules) {
  TempWorkingDirectory here;
  os::PosixFileSystem files;
  here.Write("LIST", content);
  Names names;
  EXPECT_TRUE(ParseNameListFile(files, "LIST", rules, names));
  return names;
}

// The race rules keep the first 20 characters of a line and trim afterwards, so leading blanks use
// up room: five blanks plus the 15 characters of "Half-Elf of the" make 20. The Ctrl-Z literal is
// split because a hex escape runs on while hex digits follow and would swallow the "a" of "arf".
TEST(NameList, LineRules) {
  const struct {
    const char* what;
    std::string content;
    Names races;
  } kCases[] = {
      {"CR LF", "Elf\r\nDwarf\r\nHalfling\r\n", {"Elf", "Dwarf", "Halfling"}},
      {"LF only", "Elf\nDwarf\n", {"Elf", "Dwarf"}},
      {"lone CR", "Elf\rDwarf\r", {"Elf", "Dwarf"}},
      {"no final line end", "Elf\r\nDwarf", {"Elf", "Dwarf"}},
      {"Ctrl-Z ends the file", "Elf\r\nDwarf\r\n\x1AOrc\r\n", {"Elf", "Dwarf"}},
      {"Ctrl-Z inside a line",
       "Elf\r\nDw\x1A"
       "arf\r\n",
       {"Elf", "Dw"}},
      {"blanks trimmed, blank lines skipped",
       "  Elf  \r\n\r\n     \r\n\nDwarf \r\n",
       {"Elf", "Dwarf"}},
      {"tabs are kept", "\tElf\t\r\n", {"\tElf\t"}},
      {"25 characters keep 20", "ABCDEFGHIJKLMNOPQRSTUVWXY\r\n", {"ABCDEFGHIJKLMNOPQRST"}},
      {"cut before trimming", "     Half-Elf of the Northern Wastes\r\n", {"Half-Elf of the"}},
      {"empty file", "", {}},
      {"only line ends", "\r\n\r\n\n", {}},
      {"UTF-8 in the PC set", "Zw\xC3\xABrg\n", {"Zw\x89rg"}},
      {"UTF-8 outside the PC set stays bytes",
       "\xE2\x82\xAC"
       "uro\n",
       {"\xE2\x82\xAC"
        "uro"}},
      {"PC bytes stay", "Zw\x89rg\n", {"Zw\x89rg"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(Parse(c.content, kRaceRules), c.races) << c.what;
}

// "Magic-User Supreme" has 18 characters and loses its last. The three blanks before it do not
// count toward the 17; cutting at 17 first would leave "Magic-User Sup".
TEST(NameList, ClassNamesAreCutToSeventeenAfterTrimming) {
  EXPECT_EQ(Parse("  Illusionist  \r\n   Magic-User Supreme\r\n", kClassRules),
            (Names{"Illusionist", "Magic-User Suprem"}));
  EXPECT_EQ(Parse("Magic-User Supreme Archmage\r\n", kClassRules), Names{"Magic-User Suprem"});
}

// Names beyond the limit are dropped while the parse still succeeds, and back() tells which ones
// were kept. The sizes are asserted first because back() on an empty vector is undefined.
TEST(NameList, Limits) {
  const Names races = Parse(NumberedLines("Race ", 80), kRaceRules);
  ASSERT_EQ(races.size(), 75u);
  EXPECT_EQ(races.back(), "Race 75");
  const Names classes = Parse(NumberedLines("Class ", 300, "\n"), kClassRules);
  ASSERT_EQ(classes.size(), 255u);
  EXPECT_EQ(classes.back(), "Class 255");
  // Blank lines do not count toward the limit.
  const Names spaced = Parse(NumberedLines("R", 80, "\r\n\r\n   \r\n"), kRaceRules);
  // Each name brings two blank lines with it. If those counted, 75 lines would end the list at
  // R25.
  ASSERT_EQ(spaced.size(), 75u);
  EXPECT_EQ(spaced.back(), "R75");
}

TEST(NameList, LongFiles) {
  std::string many(9990 * 2, ' ');
  for (std::size_t i = 1; i < many.size(); i += 2) many[i] = '\n';
  const Names late = Parse(many + NumberedLines("C", 10, "\n"), kClassRules);
  ASSERT_EQ(late.size(), 10u);
  EXPECT_EQ(late.front(), "C1");
  // A line of 1,048,576 characters yields one name of 20; the rest is passed over up to the line
  // feed and does not turn up as further names.
  const Names long_line = Parse(std::string(1 << 20, 'x') + "\nOrc\n", kRaceRules);
  EXPECT_EQ(long_line, (Names{std::string(20, 'x'), "Orc"}));
}

TEST(NameList, MissingFileIsSkippedSilently) {
  TempWorkingDirectory here;
  ShellFixture f;
  const NameList list = ReadNameList(f.interface, f.files, kRaceRules);
  EXPECT_FALSE(list.loaded);
  EXPECT_TRUE(list.names.empty());
  EXPECT_EQ(f.console.presents(), 0);
}

TEST(NameList, NameIsFoundWithoutRegardToCase) {
  TempWorkingDirectory here;
  here.Write("Classes.Lst", "Ranger\n");
  ShellFixture f;
  const NameList list = ReadNameList(f.interface, f.files, kClassRules);
  EXPECT_TRUE(list.loaded);
  EXPECT_EQ(list.names, Names{"Ranger"});
}

TEST(NameList, UnreadableFileShowsItsErrorBoxAndIsNotOffered) {
  const struct {
    const NameListRules& rules;
    // Column of the left border, counted from 1. RowText counts from 0, so the same number is the
    // index of the first cell inside the border.
    int box_x;
    std::string text;
  } kCases[] = {
      {kRaceRules, 18, " Error reading RACES.LST.  Press any key. "},
      {kClassRules, 17, " Error reading CLASSES.LST.  Press any key. "},
  };
  // None of these is a file that can be read; the FIFO and the device would
  // hang the start if they were.
  const std::function<void(const std::filesystem::path&)> kUnreadable[] = {
      [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
      [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
      [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
  };
  for (const auto& c : kCases) {
    for (const auto& make : kUnreadable) {
      TempWorkingDirectory here;
      make(here.path() / c.rules.file_name);
      ShellFixture f;
      f.console.Type("x");
      const NameList list = ReadNameList(f.interface, f.files, c.rules);
      EXPECT_FALSE(list.loaded);
      EXPECT_TRUE(list.names.empty());
      EXPECT_TRUE(f.console.ScriptDone());  // it waited for the key
      // shown() is what the terminal last received, while Row() reads the screen being drawn. That
      // is why the box can still be checked here although Row() is already blank again.
      const ui::Screen& shown = f.console.shown();
      EXPECT_EQ(shown.RowText(13).substr(static_cast<std::size_t>(c.box_x), c.text.size()), c.text);
      EXPECT_EQ(shown.At(c.box_x, 12).ch, 218);
      EXPECT_EQ(shown.At(c.box_x + 1, 13).fg, ui::kWhite);
      EXPECT_EQ(shown.At(c.box_x + 1, 13).bg, ui::kRed);
      EXPECT_EQ(f.Row(13), std::string(80, ' '));  // closed again
    }
  }
}

}  // namespace
}  // namespace app
