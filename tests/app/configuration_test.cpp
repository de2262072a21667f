// SKP.CFG: the data directory, and the two screens that stop the program.
#include "app/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/app/shell_fixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using os::testing::TempWorkingDirectory;
using testing::ShellFixture;

// Lines in lower or mixed case must still find DATA/OLD, which exists in upper case. An empty
// line, an empty file or a Ctrl-Z at the start leaves the current directory as it was and still
// counts as applied.
TEST(Configuration, FirstLineNamesTheDataDirectory) {
  const std::string long_name(80, 'd');
  const struct {
    const char* what;
    std::string content;
    std::string entered;  // relative to the scratch directory; "" stays
  } kCases[] = {
      {"CR LF", "DATA\r\nother\r\n", "DATA"},
      {"LF, no line end", "DATA", "DATA"},
      {"lower case finds DATA", "data\n", "DATA"},
      {"nested, mixed case", "data/Old\n", "DATA/OLD"},
      {"empty file", "", ""},
      {"empty first line", "\r\nDATA\r\n", ""},
      {"Ctrl-Z at once",
       "\x1A"
       "DATA\r\n",
       ""},
      {"cut after 80 characters", long_name + "xyz\r\n", long_name},
  };
  for (const auto& c : kCases) {
    // Each case needs a scratch directory of its own, because a successful read changes the
    // current directory of the whole process.
    TempWorkingDirectory here;
    fs::create_directories(here.path() / "DATA" / "OLD");
    // This name is in lower case and has exactly 80 characters, so entering it shows both that
    // "xyz" was cut off and that a name is not forced into upper case.
    fs::create_directory(here.path() / long_name);
    here.Write("SKP.CFG", c.content);
    ShellFixture f;
    EXPECT_EQ(ReadConfiguration(f.interface, f.files), ConfigurationResult::kApplied) << c.what;
    EXPECT_EQ(fs::current_path(), c.entered.empty() ? here.path() : here.path() / c.entered)
        << c.what;
    EXPECT_EQ(f.console.presents(), 0) << c.what;
  }
}

TEST(Configuration, AbsolutePath) {
  TempWorkingDirectory here;
  // This second scratch directory is the current one when the file is read, so ending up in the
  // first one proves that the path was followed.
  TempWorkingDirectory elsewhere;
  elsewhere.Write("SKP.CFG", here.path().string() + "\r\n");
  ShellFixture f;
  EXPECT_EQ(ReadConfiguration(f.interface, f.files), ConfigurationResult::kApplied);
  EXPECT_EQ(fs::current_path(), here.path());
}

TEST(Configuration, PathThatCannotBeEnteredShowsTheInvalidPathScreen) {
  const struct {
    std::string line;
    std::string shown;
  } kCases[] = {
      {"missing/dir", "Invalid path [MISSING/DIR] in configuration file!"},
      {"DATA ", "Invalid path [DATA ] in configuration file!"},  // blanks are not trimmed
      {"notes.txt", "Invalid path [NOTES.TXT] in configuration file!"},
      // DA exists: the byte must not cut the name short
      {std::string("DA\0TA", 5), std::string("Invalid path [DA\0TA] in configuration file!", 43)},
  };
  for (const auto& c : kCases) {
    TempWorkingDirectory here;
    fs::create_directory(here.path() / "DATA");
    fs::create_directory(here.path() / "DA");
    here.Write("notes.txt", "not a directory");
    here.Write("SKP.CFG", c.line + "\r\n");
    ShellFixture f;
    // Leftover text in row 1, which must be blank once the error screen is up.
    f.screen().PutText(1, 1, ui::kRed, ui::kGreen, "old");
    EXPECT_EQ(ReadConfiguration(f.interface, f.files), ConfigurationResult::kHalt);
    EXPECT_EQ(fs::current_path(), here.path());
    const ui::Screen& s = f.console.shown();
    EXPECT_EQ(s.RowText(1), std::string(80, ' '));
    EXPECT_EQ(s.At(5, 10).ch, 218);
    EXPECT_EQ(s.At(75, 12).ch, 217);
    EXPECT_EQ(s.At(6, 11).bg, ui::kRed);
    const std::size_t at = s.RowText(11).find(c.shown);
    ASSERT_NE(at, std::string::npos) << s.RowText(11);
    // The message is centred on column 40. RowText counts from 0 and columns from 1, hence the +
    // 1: "[DATA ]" makes a message of 43 characters, 43 / 2 is 21, so it starts in column 19.
    EXPECT_EQ(static_cast<int>(at) + 1, 40 - static_cast<int>(c.shown.size()) / 2);
    EXPECT_EQ(s.At(static_cast<int>(at) + 1, 11).fg, ui::kYellow);
    EXPECT_NE(s.RowText(14).find("Please enter a valid path in the SKP.CFG file."),
              std::string::npos);
    EXPECT_EQ(s.At(17, 14).fg, ui::kLightCyan);
    EXPECT_NE(s.RowText(16).find("   Program halting..."), std::string::npos);
    EXPECT_EQ(s.cursor().y, 23);
    EXPECT_TRUE(s.cursor().visible);
  }
}

TEST(Configuration, UnreadableFileShowsItsWindowAndWaitsForAKey) {
  for (const bool fifo : {false, true}) {  // a FIFO must not hang the start
    TempWorkingDirectory here;
    if (fifo) {
      ASSERT_EQ(::mkfifo((here.path() / "SKP.CFG").c_str(), 0644), 0);
    } else {
      // A directory under the file's name is there but cannot be read as a file, which is a
      // different case from having no configuration file.
      fs::create_directory(here.path() / "SKP.CFG");
    }
    ShellFixture f;
    // The key is queued before the call because the wait happens inside ReadConfiguration;
    // ScriptDone then shows that it was taken.
    f.console.Type("x");
    EXPECT_EQ(ReadConfiguration(f.interface, f.files), ConfigurationResult::kHalt);
    EXPECT_TRUE(f.console.ScriptDone());
    // The console still holds the frame presented during the wait, with the window open. f.Row and
    // f.screen() below give the later state, after the window has closed.
    const ui::Screen& s = f.console.shown();
    EXPECT_EQ(s.At(5, 10).ch, 213);  // style 4
    EXPECT_EQ(s.RowText(11).substr(23, 33), "Error reading configuration file!");
    EXPECT_EQ(s.At(24, 11).fg, ui::kYellow);
    EXPECT_EQ(s.At(24, 11).bg, ui::kRed);
    EXPECT_EQ(s.RowText(12).substr(32, 15), " Press any key ");
    // The window is closed again, the cursor shown below.
    EXPECT_EQ(f.Row(11), std::string(80, ' '));
    EXPECT_EQ(f.screen().cursor().y, 23);
    EXPECT_TRUE(f.screen().cursor().visible);
    EXPECT_EQ(fs::current_path(), here.path());
  }
}

}  // namespace
}  // namespace app
