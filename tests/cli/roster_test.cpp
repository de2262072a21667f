// The roster commands on a small database: the filters, list, show and the
// PDF of print.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "characters/character_record.h"
#include "cli/roster_commands.h"
#include "tests/cli/cli_fixture.h"

namespace cli::testing {
namespace {

// Hit points follow from the level, so the expected texts can be worked out by hand: level 5 gives
// a maximum of 5 * 8 = 40 and a total of 5 * 5 = 25, listed as "40/25". Changing either factor
// breaks the list, JSON, CSV and PDF checks and the golden sheets.
characters::CharacterRecord Character(const std::string& name, const std::string& status,
                                      const std::string& race, const std::string& character_class,
                                      int level) {
  characters::CharacterRecord r = characters::NewCharacter();
  r.Name.Assign(name);
  r.PCStatus.Assign(status);
  r.Race.Assign(race);
  r.Class.Assign(character_class);
  r.Level = static_cast<std::uint8_t>(level);
  r.MaxHitPoints = static_cast<std::uint16_t>(level * 8);
  r.TotalHitPoints = static_cast<std::uint16_t>(level * 5);
  return r;
}

// The fixture is a base class, so tests call Database(), File() and Files() directly. gtest builds
// a new object for each test and runs SetUp on it, so no test sees another's database.
class RosterTest : public ::testing::Test, public CliFixture {
 protected:
  void SetUp() override {
    // The records are stored out of name order, so a listing in name order proves that it was
    // sorted. Names are held as code page 437 bytes: \x89 is ë, \x90 is É and \x8A is è. The
    // literal is split before "b" because a hex escape would take that letter as another digit.
    // The stray blanks in " elf" and "Elf  " are wanted: the filter, sort and export tests depend
    // on them.
    MakeDatabase({Character("Bob the Bold", "NPC", "Human", "Fighter", 5),
                  Character("Zo\x89 \x90"
                            "b\x8Ane",
                            "PC", " elf", "Mage", 3),  // Zoë Ébène
                  Character("bobby", "PC", "Half-Elf", "Thief", 1),
                  Character("Carl", "NPC", "Elf  ", "Fighter", 9)});
  }
  CommandRun List(const CharacterFilter& filter, ListFormat format = ListFormat::kText,
                  ListOrder order = ListOrder::kName, bool heading = false) const {
    return Capture(RunList, ListOptions{Database(), filter, format, order, heading});
  }
  // The names a filter keeps, one per line (the name column, trimmed).
  std::vector<std::string> Names(const CharacterFilter& filter) const {
    const CommandRun run = List(filter, ListFormat::kCsv);
    EXPECT_EQ(run.status, kStatusSuccess) << run.err;
    std::vector<std::string> names;
    // With no output at all, npos + 2 wraps round to 1, which is past the end, so the loop is
    // skipped and the result is empty. With a header alone, the position equals the size, with the
    // same result.
    std::size_t at = run.out.find("\r\n") + 2;  // past the header
    while (at < run.out.size()) {
      const std::size_t end = run.out.find("\r\n", at);
      // Cutting at the first comma is enough, as no name in this database holds a comma or a
      // quote.
      names.push_back(run.out.substr(at, run.out.find(',', at) - at));
      // Rows must end in CR LF, the last one included, because the position moves on from that
      // mark.
      at = end + 2;
    }
    return names;
  }
};

TEST_F(RosterTest, FiltersFollowTheSearchRuleAloneAndCombined) {
  struct Case {
    const char* what;
    CharacterFilter filter;
    std::vector<std::string> names;
  };
  // Expected names stand in name order with case ignored, so the blank in "Bob the Bold" puts it
  // before "bobby". Fields a case doesn't set keep their defaults and filter nothing. Filters are
  // joined by "and": race "e" keeps Carl and Zoë, since "Half-Elf" doesn't begin with it, and
  // status PC then drops Carl.
  const Case cases[] = {
      {"none: everyone in name order", {}, {"Bob the Bold", "bobby", "Carl", "Zoë Ébène"}},
      {"name begins with, any case", {.name = "bo"}, {"Bob the Bold", "bobby"}},
      {"name text trimmed", {.name = "  BOB T "}, {"Bob the Bold"}},
      {"no name begins with it", {.name = "box"}, {}},
      {"UTF-8 in the text", {.name = "zoë"}, {"Zoë Ébène"}},
      {"É is not é: a–z only change case", {.name = "zoë é"}, {}},
      {"race field trimmed before matching", {.race = "EL"}, {"Carl", "Zoë Ébène"}},
      {"race HALF", {.race = "half"}, {"bobby"}},
      {"class", {.character_class = "fight"}, {"Bob the Bold", "Carl"}},
      {"status PC does not match NPC", {.status = "pc"}, {"bobby", "Zoë Ébène"}},
      {"status NPC", {.status = "NPC"}, {"Bob the Bold", "Carl"}},
      {"level exactly", {.level = 3}, {"Zoë Ébène"}},
      {"level at least", {.level_min = 5}, {"Bob the Bold", "Carl"}},
      {"level at most", {.level_max = 3}, {"bobby", "Zoë Ébène"}},
      {"level range", {.level_min = 2, .level_max = 6}, {"Bob the Bold", "Zoë Ébène"}},
      {"class and level", {.character_class = "F", .level_max = 5}, {"Bob the Bold"}},
      {"status and race", {.race = "e", .status = "PC"}, {"Zoë Ébène"}},
      {"everything at once, none left", {.name = "C", .status = "PC", .level = 9}, {}},
  };
  // EXPECT_EQ lets the remaining cases run after a failure, and the case's text tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(Names(c.filter), c.names) << c.what;
}

TEST_F(RosterTest, AFilterTextOutsideTheCharacterSetIsAUsageError) {
  // Code page 437 has no euro sign, so this text can't be turned into stored bytes. That is
  // reported as wrong usage, naming the option, and not as a search that found nobody.
  const CommandRun run = List({.name = "\xE2\x82\xAC"});  // €
  EXPECT_EQ(run.status, kStatusUsage);
  EXPECT_NE(run.err.find("--name"), std::string::npos) << run.err;
}

TEST_F(RosterTest, ListShowsAlignedColumnsAndOnATerminalAHeadingAndACount) {
  const CommandRun run = List({}, ListFormat::kText, ListOrder::kName, /*heading=*/true);
  EXPECT_EQ(run.status, kStatusSuccess);
  // Column widths count characters, not bytes: "Zoë Ébène" is 9 characters but 12 bytes in UTF-8,
  // and still gets 23 blanks to fill the 32 columns. The leading blank of " elf" is shown as
  // stored.
  EXPECT_EQ(run.out,
            "Name                            Type  Race                  Class              "
            "Level  HP max/total\n"
            "Bob the Bold                    NPC   Human                 Fighter                5  "
            "40/25\n"
            "bobby                           PC    Half-Elf              Thief                  1  "
            "8/5\n"
            "Carl                            NPC   Elf                   Fighter                9  "
            "72/45\n"
            "Zoë Ébène                       PC     elf                  Mage                   3  "
            "24/15\n"
            "4 characters\n");
  // The heading is off by default here, which drops both the title line and the closing count,
  // leaving rows alone.
  const CommandRun plain = List({.level = 9});
  EXPECT_EQ(plain.out,
            "Carl                            NPC   Elf                   Fighter                9  "
            "72/45\n");
}

TEST_F(RosterTest, SortOrdersTheOutputOnlyAndTiesGoByName) {
  const auto first_column = [&](ListOrder order) {
    const CommandRun run = List({}, ListFormat::kJson, order);
    std::vector<std::string> names;
    for (std::size_t at = run.out.find("\"name\": \""); at != std::string::npos;
         at = run.out.find("\"name\": \"", at + 1)) {
      // The searched text, from the quote before name to the quote that opens the value, is 9
      // characters long. The value then runs to the next quote, which works because no name here
      // holds one.
      const std::size_t start = at + 9;
      names.push_back(run.out.substr(start, run.out.find('"', start) - start));
    }
    return names;
  };
  // Taken before the first sort and compared after the last, so a change made by any of the orders
  // would show.
  const std::map<std::string, std::string> before = Files();
  EXPECT_EQ(first_column(ListOrder::kLevel),
            (std::vector<std::string>{"bobby", "Zoë Ébène", "Bob the Bold", "Carl"}));
  // Race keys as the index holds them: " ELF" (a leading blank) first.
  EXPECT_EQ(first_column(ListOrder::kRace),
            (std::vector<std::string>{"Zoë Ébène", "Carl", "bobby", "Bob the Bold"}));
  // Both Fighters tie, so their names decide: Bob before Carl. Mage and Thief follow.
  EXPECT_EQ(first_column(ListOrder::kClass),
            (std::vector<std::string>{"Bob the Bold", "Carl", "Zoë Ébène", "bobby"}));
  // NPC sorts before PC, and within each status the names decide.
  EXPECT_EQ(first_column(ListOrder::kStatus),
            (std::vector<std::string>{"Bob the Bold", "Carl", "bobby", "Zoë Ébène"}));
  EXPECT_EQ(Files(), before) << "the database is only read";
}

TEST_F(RosterTest, ListJsonAndCsvCarryTheSameFields) {
  const CommandRun json = List({.name = "carl"}, ListFormat::kJson);
  // The race keeps its two trailing blanks here and in the CSV below: trimming belongs to the
  // matching, not to the output. The points are 9 * 8 = 72 and 9 * 5 = 45.
  EXPECT_EQ(json.out,
            "[\n {\n  \"name\": \"Carl\",\n  \"pc_status\": \"NPC\",\n  \"race\": \"Elf  \",\n"
            "  \"class\": \"Fighter\",\n  \"level\": 9,\n  \"max_hit_points\": 72,\n"
            "  \"total_hit_points\": 45\n }\n]\n");
  const CommandRun csv = List({.name = "carl"}, ListFormat::kCsv);
  EXPECT_EQ(csv.out,
            "name,pc_status,race,class,level,max_hit_points,total_hit_points\r\n"
            "Carl,NPC,Elf  ,Fighter,9,72,45\r\n");
}

// The sheet's lines with the date line (line 6 of page 1) taken out: it
// holds the moment of printing.
std::string Undated(std::string text) {
  const std::size_t date = text.find("Date: ");
  // The newline stays, so the line count doesn't change, and so do the blanks before the label;
  // the golden files must hold that line in the same form. Without a newline after the date, erase
  // stops at the end of the text.
  if (date != std::string::npos) text.erase(date, text.find('\n', date) - date);
  return text;
}

std::string Golden(const std::string& name) {
  const std::string path = std::string(SAGEKEEP_CLI_GOLDEN_DIR) + "/" + name;
  // Opened as binary so that the comparison is byte for byte. A file that can't be opened is
  // recorded as a failure with its path, and the caller goes on with empty text.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  if (!file) return "";
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

TEST_F(RosterTest, ShowWritesThePrintedSheetAsUtf8Text) {
  // Writing std::pair in each element turns the literals into const char*, so both elements have
  // one type although the texts differ in length. "BOB THE BOLD" also shows that a name is found
  // whatever its case.
  for (const auto& [name, golden] :
       {std::pair{"Zoë Ébène", "zoe.txt"}, std::pair{"BOB THE BOLD", "bob.txt"}}) {
    const CommandRun run = Capture(RunShow, ShowOptions{Database(), name, false});
    EXPECT_EQ(run.status, kStatusSuccess) << run.err;
    EXPECT_EQ(Undated(run.out), Golden(golden)) << name;
    // Checked on the raw output, because Undated has removed the label from the text compared
    // above.
    EXPECT_NE(run.out.find("            Date: "), std::string::npos);
  }
  const CommandRun json = Capture(RunShow, ShowOptions{Database(), "carl", true});
  // The export's own object for the character.
  ASSERT_FALSE(json.out.empty());
  EXPECT_EQ(json.out.front(), '{');
  // No blank follows the colon, unlike in the JSON of the list, so the two forms can't share an
  // expected text.
  EXPECT_NE(json.out.find("\"class\":\"Fighter\""), std::string::npos);
  // Show wants the whole name: "Bo" begins two names, yet it finds nobody and nothing goes to
  // standard output.
  const CommandRun missing = Capture(RunShow, ShowOptions{Database(), "Bo", false});
  EXPECT_EQ(missing.status, kStatusProblem);
  EXPECT_EQ(missing.out, "");
}

// Runs a command line of poppler-utils and gives its standard output.
std::string Poppler(const std::string& command) {
  std::string text;
  // The command goes through the shell, so callers put the path in single quotes, and the path
  // itself must not hold one. If the tool isn't installed, the text comes back empty and the
  // callers' searches for expected text fail.
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      text.append(buffer, n);
    }
    pclose(pipe);
  }
  return text;
}

// Every run of blanks made one blank.
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    // A blank is dropped only when the last character kept is a blank too. Newlines pass through,
    // so a caller can still check where a line ends: "a   b\n" becomes "a b\n".
    if (c != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += c;
  }
  return squeezed;
}

TEST_F(RosterTest, PrintMakesTwoPagesPerSheetInNameOrderOnTheChosenPaper) {
  const std::string pdf = File("party.pdf");
  // The names are given in reverse name order and in another case, so the order check further down
  // tests sorting, not the order of the request. Two sheets of two pages give 4 pages.
  CommandRun run = Capture(
      RunPrint, PrintOptions{Database(), {"zoë Ébène", "bob the bold"}, {}, pdf, Paper::kA4});
  ASSERT_EQ(run.status, kStatusSuccess) << run.err;
  const std::string info = Poppler("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           4"), std::string::npos) << info;
  // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595.276 x 841.89.
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  const std::string fonts = Poppler("pdffonts '" + pdf + "'");
  // The blank after the name ends it, so a longer font name that starts the same way doesn't
  // count.
  EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;
  EXPECT_EQ(fonts.find(" no  "), std::string::npos) << "every font embedded: " << fonts;

  // The sheet's lines as laid out; pdftotext keeps the columns, though not
  // always each blank between them.
  const std::string text = Squeezed(Poppler("pdftotext -layout '" + pdf + "' -"));
  // The title is printed in spaced capitals, and the squeeze reduces the gap between words to one
  // blank. Only a to z are raised: ë and è stay small in the title below.
  const std::size_t bob = text.find("B O B T H E B O L D");
  const std::size_t zoe = text.find("Z O ë É B è N E");
  ASSERT_NE(bob, std::string::npos) << text;
  ASSERT_NE(zoe, std::string::npos) << text;
  EXPECT_LT(bob, zoe) << "name order";
  for (const char* line :
       {"Name : Zoë Ébène", "Race : elf Height :", "Hair : Class : Mage", "Level : 3",
        "Max Hit Points : 24\n", "SUPPLIES & GEAR", "Weapons of Proficiency", "Page 2"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }

  // Page 1 rendered: dark pixels where the text is.
  const std::string gray = Poppler("pdftoppm -f 1 -l 1 -r 50 -gray '" + pdf + "'");
  // The gray image is a PGM: a text header whose last item is the highest value, 255, then one
  // byte for each pixel. The search finds that item, and adding 4 skips it with its newline.
  const std::size_t header_end = gray.find("255\n");
  ASSERT_NE(header_end, std::string::npos);
  int dark = 0;
  for (std::size_t i = header_end + 4; i < gray.size(); ++i) {
    // Without the cast, a signed char would make white, 255, into -1, and a blank page would count
    // as dark all over.
    if (static_cast<unsigned char>(gray[i]) < 160) ++dark;
  }
  // At 50 dots per inch the page is about 413 x 585, some 240,000 pixels, so the limit asks for
  // less than one in a hundred.
  EXPECT_GT(dark, 1000) << "the page is not blank";

  // With no names given, the filter picks the sheets: Bob and Carl are the NPCs, so again 4 pages.
  // Letter is 8.5 x 11 inches, or 612 x 792 points.
  run = Capture(RunPrint, PrintOptions{Database(), {}, {.status = "npc"}, pdf, Paper::kLetter});
  ASSERT_EQ(run.status, kStatusSuccess) << run.err;
  const std::string letter = Poppler("pdfinfo '" + pdf + "'");
  EXPECT_NE(letter.find("Pages:           4"), std::string::npos) << letter;
  EXPECT_NE(letter.find("612 x 792 pts (letter)"), std::string::npos) << letter;
}

// "-" is standard output, as for the export; a target that cannot be
// written is a write error.
TEST_F(RosterTest, PrintToTheStandardOutputOrToWhatCannotBeWritten) {
  const CommandRun to_stream =
      Capture(RunPrint, PrintOptions{Database(), {"Carl"}, {}, "-", Paper::kA4});
  ASSERT_EQ(to_stream.status, kStatusSuccess) << to_stream.err;
  EXPECT_EQ(to_stream.out.substr(0, 5), "%PDF-");
  // The message goes to standard error, which keeps the PDF on standard output free of other text.
  EXPECT_EQ(to_stream.err, "1 character sheet printed to standard output\n");
  EXPECT_EQ(Files().count("-"), 0u);

  std::filesystem::create_directory(File("folder"));
  const CommandRun to_folder =
      Capture(RunPrint, PrintOptions{Database(), {"Carl"}, {}, File("folder"), Paper::kA4});
  EXPECT_EQ(to_folder.status, kStatusProblem);
  EXPECT_EQ(to_folder.err,
            File("folder") + ": cannot be written: access denied (or not a regular file)\n");
}

TEST_F(RosterTest, PrintOfANameNotThereWritesNothing) {
  const std::string pdf = File("none.pdf");
  // One unknown name stops the whole print: Carl exists, but no file with his sheet alone is left
  // behind.
  const CommandRun run =
      Capture(RunPrint, PrintOptions{Database(), {"Carl", "Nobody"}, {}, pdf, Paper::kA4});
  EXPECT_EQ(run.status, kStatusProblem);
  EXPECT_NE(run.err.find("\"Nobody\""), std::string::npos);
  EXPECT_EQ(Files().count("none.pdf"), 0u);
  // The highest level here is 9, so the filter picks nobody; that is a problem too, not an empty
  // PDF.
  const CommandRun empty =
      Capture(RunPrint, PrintOptions{Database(), {}, {.level = 200}, pdf, Paper::kA4});
  EXPECT_EQ(empty.status, kStatusProblem);
  EXPECT_EQ(Files().count("none.pdf"), 0u);
}

}  // namespace
}  // namespace cli::testing
