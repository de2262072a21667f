/*
 * Tests the file chooser from its parts up: matching of wildcards, splitting of masks, listing of
 * directories, and then PickFile as a whole. ChooserDirectory builds a real scratch directory, and
 * the PickFile tests on it type a key script, run the chooser and look at the returned code, the
 * name and the recorded screens. The settings sit in the fixture's interface and must be in place
 * before PickFile runs. The last test does the same on files held in memory.
 */
#include "ui/pick_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "os/posix_file_system.h"
#include "testing/memory_file_system.h"
#include "tests/support/key_script.h"
#include "tests/support/temp_directory.h"
#include "tests/ui/recording_fixture.h"
#include "ui/file_listing.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
using testing::Keys;
using testing::RecordingFixture;

os::PosixFileSystem posix;

TEST(FileListing, WildcardsMatchLikeDos) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"HERO.DAT", "*.DAT", true},
      {"hero.dat", "*.DAT", true},
      {"HERO.DATA", "*.DAT", false},
      {"HERO.DAT", "H?RO.*", true},
      {"HRO.DAT", "H?RO.*", false},
      {"HERO", "*.*", true},
      {"HERO", "*", true},
      {"", "*", true},
      {"a.b.c", "*.c", true},
      {"abcbcd", "a*bcd", true},
      {"abcbce", "a*bcd", false},
      {"x", "", false},
      {"NOTES.PAD", "NOTES.PAD", true},
  };
  // A star may have to give back what it took: in abcbcd the first bc is no start of bcd, so the
  // star grows to cover it. A question mark needs exactly one character, *.* also takes names
  // without a dot, and an empty pattern does not match x.
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
  }
}

TEST(FileListing, MasksSplitIntoDirectoryAndPattern) {
  struct Case {
    const char* mask;
    const char* directory;
    const char* pattern;
  } cases[] = {{"*.DAT", ".", "*.DAT"},         {"data/*.DAT", "data", "*.DAT"},
               {"/a/b/*.PAD", "/a/b", "*.PAD"}, {"/*", "/", "*"},
               {"data/", "data", "*"},          {"", ".", "*"}};
  // A mask that ends in a slash, or is empty, gets the pattern *; one without a directory part
  // gets the current directory.
  for (const Case& c : cases) {
    const SplitMask split = SplitFileMask(c.mask);
    EXPECT_EQ(split.directory, fs::path(c.directory)) << c.mask;
    EXPECT_EQ(split.pattern, c.pattern) << c.mask;
  }
}

// A scratch directory with data files in mixed case, another file, a
// sub-directory, a hidden file and a pipe.
class ChooserDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory must exist before the loop writes sub/inner.dat into it.
    fs::create_directory(dir_.path() / "sub");
    for (const char* name : {"b.dat", "A.DAT", "c.txt", ".hidden.dat", "sub/inner.dat", "z.arc"}) {
      // Each file holds its own name as text, which fixes its size: A.DAT has 5 bytes, the size
      // the zoomed view is expected to show.
      std::ofstream(dir_.path() / name) << name;
    }
    // A pipe is neither a regular file nor a directory, so it shows what archive_files_only leaves
    // out.
    ASSERT_EQ(::mkfifo((dir_.path() / "pipe.dat").c_str(), 0600), 0);
  }

  // The names in the order ListDirectory gives them, so the comparisons check sorting as well as
  // selection. The directory must be readable, as value() is called without a check.
  std::vector<std::string> Names(const FileChooserSettings& settings, const char* pattern) {
    const std::vector<FileEntry> entries =
        ListDirectory(posix, dir_.path(), pattern, settings).value();
    std::vector<std::string> names;
    for (const FileEntry& e : entries) {
      names.push_back(e.name);
    }
    return names;
  }

  // The chooser settings the program gives.
  static void UseProgramSettings(Interface& interface) {
    // A reference into the interface: the changes take effect in place, and a test can still alter
    // single fields afterwards.
    FileChooserSettings& c = interface.settings().file_chooser;
    c.top_row = 8;
    c.archive_files_only = true;
    c.list_directories = false;
    c.typed_names = false;
    c.box_style = 7;
    c.zoomed = true;
    c.brief_columns = 4;
    c.zoomed_bottom_row = 22;
    c.sort_order = FileSortOrder::kName;
  }

  // An absolute mask, so the result does not depend on the directory the tests run in.
  std::string Mask(const char* pattern) const { return (dir_.path() / pattern).string(); }

  os::testing::TempDirectory dir_;
};

TEST_F(ChooserDirectory, ListsWhatTheSettingsAsk) {
  FileChooserSettings s;
  s.archive_files_only = true;
  s.list_directories = false;
  EXPECT_EQ(Names(s, "*.dat"), (std::vector<std::string>{"A.DAT", "b.dat"}));
  // Hidden names are left out of *.dat and appear only when the pattern itself starts with a dot.
  EXPECT_EQ(Names(s, ".*"), (std::vector<std::string>{".hidden.dat"}));
  s.archive_files_only = false;
  EXPECT_EQ(Names(s, "*.DAT"), (std::vector<std::string>{"A.DAT", "b.dat", "pipe.dat"}));
  s.list_directories = true;
  // Directories come before the files and need not match the pattern: sub is listed under *.DAT.
  EXPECT_EQ(Names(s, "*.DAT"),
            (std::vector<std::string>{"..", "sub", "A.DAT", "b.dat", "pipe.dat"}));
  s.archive_files_only = true;
  s.list_directories = false;
  s.sort_order = FileSortOrder::kExtension;
  // Sorted by extension without regard to case, arc, dat, txt, and by name where extensions are
  // equal.
  EXPECT_EQ(Names(s, "*"), (std::vector<std::string>{"z.arc", "A.DAT", "b.dat", "c.txt"}));
  // A directory that is missing, or is really a file, gives no value at all, which differs from an
  // empty list.
  EXPECT_FALSE(ListDirectory(posix, dir_.path() / "missing", "*", s).has_value());
  EXPECT_FALSE(ListDirectory(posix, dir_.path() / "c.txt", "*", s).has_value());
}

TEST_F(ChooserDirectory, ChoosesAFileByItsFullPath) {
  RecordingFixture f;
  UseProgramSettings(f.interface);
  const Screen before = f.screen();
  // The bar starts on A.DAT, the first in name order, so one Down reaches b.dat.
  f.console.Type(Keys({kDown, kEnter}));
  std::string name = "unchanged";
  int code = -1;
  PickFile(f.interface, posix, Mask("*.DAT"), name, code);
  EXPECT_EQ(code, kFileChosen);
  EXPECT_EQ(name, (dir_.path() / "b.dat").string());
  EXPECT_SCREEN_EQ(f.screen(), before);
  EXPECT_EQ(f.interface.OpenWindows(), 0);

  // Zoomed: one entry a row from row 9 down to row 21, in a double box
  // (columns 5–75) with a shadow, its top edge on row 8.
  const Screen& s = f.screens.at(0);
  EXPECT_EQ(s.At(5, 8).ch, 201);
  EXPECT_EQ(s.At(75, 22).ch, 188);
  EXPECT_EQ(s.At(4, 9).bg, kBlack);
  EXPECT_EQ(s.RowText(9).substr(6, 6), "A.DAT ");
  EXPECT_EQ(s.RowText(10).substr(6, 6), "b.dat ");
  EXPECT_EQ(s.RowText(11).substr(6, 6), "      ");
  // The size is set right-aligned in its column: the 5 bytes of A.DAT.
  EXPECT_EQ(s.RowText(9).substr(46, 11), "          5");
  EXPECT_EQ(s.At(8, 9).bg, kRed);
  EXPECT_EQ(s.At(8, 10).bg, kBlue);
}

// A UTF-8 name is drawn in the PC character set as the name lists are read
// (a character the set lacks shows as a small square), and opened by its
// own bytes.
TEST_F(ChooserDirectory, Utf8NamesAreDecodedForShowingOnly) {
  const std::string name = "\xC3\x9Cn\xE2\x82\xAC.DAT";  // Ün€.DAT
  std::ofstream(dir_.path() / name) << "x";
  RecordingFixture f;
  UseProgramSettings(f.interface);
  f.console.Type(Keys({kDown, kDown, kEnter}));  // after A.DAT and b.dat
  std::string chosen;
  int code = -1;
  PickFile(f.interface, posix, Mask("*.DAT"), chosen, code);
  EXPECT_EQ(code, kFileChosen);
  // The returned path must hold the original UTF-8 bytes; the converted form would not open the
  // file.
  EXPECT_EQ(chosen, (dir_.path() / name).string());
  // Ü has the code 9A in the PC set, and the euro sign becomes FE, the small square. The name
  // sorts third and so stands on row 11.
  EXPECT_EQ(f.screens.at(0).RowText(11).substr(6, 8), "\x9An\xFE.DAT ");
}

TEST_F(ChooserDirectory, LeavingOrFindingNothingGivesTwoAndAnUnreadableDirectory99) {
  struct Case {
    std::string mask;
    std::string keys;
    int code;
  } cases[] = {
      {Mask("*.DAT"), Keys({kDown, kEsc}), kNoFileChosen},
      {Mask("*.xyz"), "", kNoFileChosen},
      {Mask("missing/*.DAT"), "", kDirectoryUnreadable},
      {Mask("c.txt/*"), "", kDirectoryUnreadable},
  };
  // The three cases with an empty script return without needing a key. No match and an unreadable
  // directory differ in the code alone; the name keeps its old value in all four.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    RecordingFixture f;
    UseProgramSettings(f.interface);
    f.console.Type(c.keys);
    std::string name = "unchanged";
    int code = -1;
    PickFile(f.interface, posix, c.mask, name, code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(f.console.ScriptDone());
    EXPECT_EQ(f.interface.OpenWindows(), 0);
  }
}

TEST_F(ChooserDirectory, KeysMoveSwitchViewsSortAndEnterDirectories) {
  struct Case {
    std::string keys;
    bool directories;
    bool typed_names;
    const char* chosen;  // relative to the scratch directory
  } cases[] = {
      {Keys({kEnd, kEnter}), false, false, "z.arc"},
      {Keys({kEnd, kHome, kEnter}), false, false, "A.DAT"},
      {Keys({'c', kEnter}), false, false, "c.txt"},
      {Keys({'B', kEnter}), false, false, "b.dat"},
      {Keys({kRight, kEnter}), false, false, "A.DAT"},  // zoomed: no Left/Right
      {Keys({kF2, kRight, kRight, kEnter}), false, false, "c.txt"},
      {Keys({kF2, kRight, kRight, kLeft, kEnter}), false, false, "b.dat"},
      {Keys({kF2, kRight, kDown, kEnter}), false, false, "b.dat"},  // one row: Down stays
      {Keys({kF3, kEnter}), false, false, "A.DAT"},                 // the bar stays on its file
      {Keys({kF3, kHome, kEnter}), false, false, "z.arc"},          // by extension
      {Keys({kF4, kEnter}), false, false, "A.DAT"},                 // typing is off
      {Keys({kDown, kEnter, kDown, kEnter}), true, false, "sub/inner.dat"},
      {Keys({kDown, kEnter, kEnter, kDown, kDown, kDown, kEnter}), true, false, "b.dat"},
      {Keys({kF4}) + "new.dat" + Keys({kEnter}), false, true, "new.dat"},
      {Keys({kF4}) + "*.txt" + Keys({kEnter, kEnter}), false, true, "c.txt"},
  };
  // With directories listed, the bar starts on the parent entry, so Down and Enter open sub. There
  // Enter at once goes back up, and three Downs pass sub and A.DAT to reach b.dat. A typed name is
  // accepted though no such file exists, while a typed pattern becomes the new mask and needs a
  // second Enter to choose.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen + std::string(" after ") + std::to_string(c.keys.size()) + " keys");
    RecordingFixture f;
    UseProgramSettings(f.interface);
    // These two come after UseProgramSettings, which turns both off.
    f.interface.settings().file_chooser.list_directories = c.directories;
    f.interface.settings().file_chooser.typed_names = c.typed_names;
    f.console.Type(c.keys);
    std::string name;
    int code = -1;
    PickFile(f.interface, posix, Mask("*"), name, code);
    EXPECT_EQ(code, kFileChosen);
    EXPECT_EQ(name, (dir_.path() / c.chosen).string());
    EXPECT_TRUE(f.console.ScriptDone());
    EXPECT_EQ(f.interface.OpenWindows(), 0);
  }
}

TEST_F(ChooserDirectory, BriefViewPutsFourNamesOnARow) {
  RecordingFixture f;
  UseProgramSettings(f.interface);
  f.console.Type(Keys({kF2, kEsc}));
  std::string name;
  int code = -1;
  PickFile(f.interface, posix, Mask("*"), name, code);
  // Copy 0 still shows the zoomed view; copy 1 was taken when Esc was read, after F2 had redrawn
  // the window.
  const Screen& s = f.screens.at(1);
  // 4 columns of 16: a window 67 wide (columns 7–73), one row of names.
  EXPECT_EQ(s.At(7, 8).ch, 201);
  EXPECT_EQ(s.At(73, 10).ch, 188);
  // Names start 16 cells apart, so the fourth begins 48 cells after the first, and 48 + 5 gives
  // the 53 cells read.
  EXPECT_EQ(s.RowText(9).substr(8, 53), "A.DAT           b.dat           c.txt           z.arc");
}

TEST_F(ChooserDirectory, ARelativeMaskListsTheCurrentDirectory) {
  const fs::path previous = fs::current_path();
  // The current directory belongs to the whole process. It is put back straight after the call,
  // before the checks and before the scratch directory goes away.
  fs::current_path(dir_.path());
  RecordingFixture f;
  UseProgramSettings(f.interface);
  f.console.Type(Keys({kEnter}));
  std::string name;
  int code = -1;
  PickFile(f.interface, posix, "*.dat", name, code);
  fs::current_path(previous);
  EXPECT_EQ(code, kFileChosen);
  // A relative mask still yields a full path.
  EXPECT_EQ(name, (dir_.path() / "A.DAT").string());
}

TEST(ChooserOnMemoryFiles, ListsAndChoosesWhatTheFileLayerHolds) {
  os::MemoryFileSystem memory;
  // old/C.PAD matches the pattern but lies in a subdirectory, and notes.txt does not match, so two
  // names remain.
  for (const char* name : {"B.PAD", "a.pad", "notes.txt", "old/C.PAD"})
    memory.SetContents(name, {1});
  RecordingFixture f;
  FileChooserSettings& c = f.interface.settings().file_chooser;
  c.archive_files_only = true;
  c.list_directories = false;
  // Starts in the brief view, where names stand side by side and Right moves from a.pad to B.PAD.
  c.zoomed = false;
  f.console.Type(Keys({kRight, kEnter}));
  std::string name;
  int code = -1;
  PickFile(f.interface, memory, "*.PAD", name, code);
  EXPECT_EQ(code, kFileChosen);
  // Names from the memory file system also get the process's current directory in front.
  EXPECT_EQ(name, (fs::current_path() / "B.PAD").string());
  const Screen& shown = f.screens.at(0);
  bool listed = false;
  // The test does not set the window's position, so all 25 rows are searched for the two names
  // next to each other.
  for (int row = 1; row <= 25; ++row)
    listed |= shown.RowText(row).find("a.pad           B.PAD") != std::string::npos;
  EXPECT_TRUE(listed);
  // A directory that cannot be read is said so, without a window.
  PickFile(f.interface, memory, "missing/*.PAD", name, code);
  EXPECT_EQ(code, kDirectoryUnreadable);
}

}  // namespace
}  // namespace ui
