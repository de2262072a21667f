// The browse and the listing through the real program: characters added,
// found, stepped through, viewed, edited, deleted and listed, then the files
// read back from disk.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "characters/database.h"
#include "tests/e2e/database_on_disk.h"
#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

constexpr char kMenuText[] = " Quit to DOS";

class BrowseE2e : public ::testing::Test {
 protected:
  void SetUp() override { SAGEKEEP_REQUIRE_TMUX(); }
  void Wait(const std::string& text) { ASSERT_TRUE(tmux.WaitForText(text)) << tmux.Screen(); }
  void WaitForPage(int page) {
    const std::string title = "[ Character Sheet - Page " + std::to_string(page) + " ]";
    ASSERT_TRUE(tmux.WaitUntil([&] {
      const std::string screen = tmux.Screen();
      return screen.find(title) != std::string::npos &&
             (page != 1 || screen.find(" Edit Keys ") != std::string::npos);
    })) << tmux.Screen();
  }
  // Adds a character by hand with a name, status and race, the rest empty.
  void AddCharacter(const std::string& name, const std::string& status, const std::string& race,
                    bool another) {
    Wait("Do you want to automatically generate your character?");
    tmux.Type("n");
    WaitForPage(1);
    for (const std::string& entry : {name, status, race}) {
      tmux.Type(entry);
      tmux.SendKeys("Enter");
    }
    tmux.SendKeys("F10");
    WaitForPage(2);
    tmux.SendKeys("F10");
    Wait("Do you wish to wish to update XPs?");
    tmux.Type("n");
    for (int page : {3, 4}) {
      WaitForPage(page);
      tmux.SendKeys("F10");
    }
    Wait("Add another character? (Y/N)");
    tmux.Type(another ? "y" : "n");
  }
  // Creates CAMP from the main menu and starts adding characters.
  void StartAddingToNewDatabase() {
    ASSERT_TRUE(tmux.started());
    Wait(kMenuText);
    tmux.Type("g");
    Wait("Enter name of database:");
    tmux.Type("camp");
    tmux.SendKeys("Enter");
    Wait("File does not exist. Create it?");
    tmux.SendKeys("Enter");
    Wait("Database:  CAMP.DAT");
    tmux.Type("a");
  }
  void Row11Shows(const std::string& text) {
    ASSERT_TRUE(tmux.WaitUntil([&] { return tmux.Rows()[10].find(text) != std::string::npos; }))
        << tmux.Screen();
  }

  TempDirectory here;
  TmuxSession tmux{here.path(), {"-S"}};
  EngineOnDisk disk;
};

TEST_F(BrowseE2e, ALetterTypedBeyondAsciiIsStoredAndFound) {
  StartAddingToNewDatabase();
  AddCharacter("Zo\u00eb", "pc", "elf", false);  // Zoë
  Wait(kMenuText);
  tmux.Type("e");
  Wait("Select type of search:");
  tmux.Type("n");
  Wait("Enter the NAME to search for:");
  tmux.Type("ZO\u00cb");  // ZOË: the PC character set has no Ë, so that key is refused
  Wait("ZO");
  tmux.SendKeys("Enter");
  Row11Shows("Zo\u00eb");
  tmux.Type("q");
  Wait(kMenuText);
  tmux.Type("q");
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
  const auto stored = disk.Records(here.path() / "CAMP.DAT");
  ASSERT_EQ(stored.size(), 1u);
  ASSERT_TRUE(stored[0]);
  EXPECT_EQ(stored[0]->Name.Value(), "Zo\x89") << "ë as its code page 437 byte";
}

TEST_F(BrowseE2e, FindStepViewEditDeleteAndList) {
  StartAddingToNewDatabase();
  AddCharacter("Anna", "pc", "human", true);
  AddCharacter("Bob", "npc", "elf", true);
  AddCharacter("Carl", "npc", "dwarf", false);

  // Find Bob by name, step to Carl and back.
  Wait(kMenuText);
  tmux.Type("e");
  Wait("Select type of search:");
  tmux.Type("n");
  Wait("Enter the NAME to search for:");
  tmux.Type("bo");
  tmux.SendKeys("Enter");
  Row11Shows("Bob");
  tmux.SendKeys("Down");
  Row11Shows("Carl");
  tmux.SendKeys("Up");
  Row11Shows("Bob");

  // View all four pages and leave from the last.
  tmux.Type("v");
  Wait("Press <Q> to Quit or <PgDn> to continue");
  EXPECT_NE(tmux.Rows()[2].find("Name : Bob"), std::string::npos) << tmux.Screen();
  tmux.SendKeys("PgDn");
  Wait("<Q> = Quit  <PgUp> = Previous Screen  <PgDn> = Next Page");
  tmux.SendKeys("PgDn PgDn");
  Wait("<PgUp> = Previous Screen  Other = END");
  tmux.Type("x");
  Row11Shows("Bob");

  // Edit Bob's race on page 1.
  tmux.Type("e");
  Wait("Select which page of the character");
  tmux.SendKeys("F1");
  WaitForPage(1);
  tmux.SendKeys("Down Down");
  tmux.Type("gnome");
  tmux.SendKeys("F10");
  Wait("Select which page of the character");
  tmux.SendKeys("Escape");
  Wait("Key in memory: BO");

  // Delete Carl.
  tmux.Type("s");
  Wait("Select type of search:");
  tmux.Type("n");
  Wait("Enter the NAME to search for:");
  tmux.Type("carl");
  tmux.SendKeys("Enter");
  Row11Shows("Carl");
  tmux.Type("d");
  Wait("Are you SURE that you want to delete CARL?");
  tmux.Type("y");
  Wait("Your selection?");
  tmux.Type("q");

  // List forward and backward.
  Wait(kMenuText);
  tmux.Type("l");
  Wait("List in which order?");
  tmux.Type("f");
  Wait("Total Players: 2");
  std::vector<std::string> rows = tmux.Rows();
  EXPECT_EQ(rows[5].substr(0, 4), "Anna");
  EXPECT_EQ(rows[6].substr(0, 3), "Bob");
  EXPECT_NE(rows[6].find("Gnome"), std::string::npos) << rows[6];
  tmux.Type("y");
  Wait("List in which order?");
  tmux.Type("b");
  Wait("Total Players: 2");
  rows = tmux.Rows();
  EXPECT_EQ(rows[5].substr(0, 3), "Bob");
  EXPECT_EQ(rows[6].substr(0, 4), "Anna");
  tmux.Type("n");

  Wait(kMenuText);
  tmux.Type("q");
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
  EXPECT_EQ(tmux.ExitStatus(), 0);

  const auto records = disk.Records(here.path() / "CAMP.DAT");
  ASSERT_EQ(records.size(), 3u);
  ASSERT_TRUE(records[0] && records[1]);
  EXPECT_FALSE(records[2]);  // Carl's slot is free
  EXPECT_EQ(records[1]->Race.Value(), "Gnome");
  const IndexEntries expected[characters::kIndexCount] = {
      {{"ANNA", 1}, {"BOB", 2}},
      {{"GNOME", 2}, {"HUMAN", 1}},
      {{"", 1}, {"", 2}},
      {{"NPC", 2}, {"PC", 1}},
  };
  for (int k = 0; k < characters::kIndexCount; ++k) {
    const characters::IndexDefinition& definition = characters::kIndexDefinitions[k];
    EXPECT_EQ(disk.Walk(here.path() / ("CAMP" + std::string(definition.extension)), definition),
              expected[k])
        << definition.extension;
  }
}

// The character found in the browse, printed to a file under the offered
// name: two pages with CR LF line ends, each ending in a form feed, the
// spaced name in the header and the day of printing on line 6.
TEST_F(BrowseE2e, PrintToTheOfferedFileName) {
  StartAddingToNewDatabase();
  AddCharacter("Bob the Bold", "pc", "human", false);
  Wait(kMenuText);
  tmux.Type("e");
  Wait("Select type of search:");
  tmux.Type("n");
  Wait("Enter the NAME to search for:");
  tmux.Type("bob");
  tmux.SendKeys("Enter");
  Row11Shows("Bob the Bold");
  tmux.Type("p");
  Wait("Output data to:");
  tmux.SendKeys("Down Enter");
  Wait("Filename:");
  EXPECT_NE(tmux.Screen().find("BOB"), std::string::npos) << tmux.Screen();
  tmux.SendKeys("Enter");
  Row11Shows("Bob the Bold");  // the browse's screen is back
  tmux.Type("q");
  Wait(kMenuText);
  tmux.Type("q");
  ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();

  const std::string sheet = FileBytes(here.path() / "BOB.PRN");
  ASSERT_FALSE(sheet.empty());
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = sheet.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(sheet.substr(at, end - at));
  }
  EXPECT_EQ(sheet.substr(at), "\f");   // the last page's form feed, no line end after it
  ASSERT_EQ(lines.size(), 62u + 58u);  // page 2's last line is the form feed
  EXPECT_NE(lines[2].find("The Sagekeep"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("B O B   T H E   B O L D"), std::string::npos) << lines[3];
  EXPECT_EQ(lines[7].substr(0, 24), "     Name : Bob the Bold");
  const std::time_t now = std::time(nullptr);
  char today[9];
  std::strftime(today, sizeof today, "%m/%d/%y", std::localtime(&now));
  EXPECT_NE(lines[5].find(std::string("Date: ") + today), std::string::npos) << lines[5];
  EXPECT_EQ(lines[61], "\f");                         // page 1 ends in a form feed on its own line
  EXPECT_EQ(lines[62 + 57].substr(0, 7), "     | ");  // page 2's line 58: the maker's notice
}

}  // namespace
}  // namespace e2e
