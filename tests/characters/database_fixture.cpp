/*
 * Gives the database tests a started engine, raw access to the files in the test's directory and
 * checks of the screen. The constructor opens no database; a test does that itself, and the
 * destructor closes it. The file helpers see only what has reached the disk, so a test flushes or
 * closes before it reads bytes.
 */
#include "tests/characters/database_fixture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "characters/character_record.h"
#include "characters/character_store.h"

namespace characters::testing {

namespace fs = std::filesystem;

DatabaseTest::DatabaseTest() {
  // A fatal end comes back to the test as an exception instead of ending the process.
  engine_.ExitProgram = db::testing::ThrowProgramEnded;
  engine_.Clock = &log_clock;
  engine_.AvailableMemory = [] { return std::uint64_t{1} << 30; };
  db::StartEngine(engine_);
  ui.interface.settings().file_chooser.list_directories = false;
}

DatabaseTest::~DatabaseTest() {
  // Closing could fail and throw through ExitProgram, and an exception leaving a destructor ends
  // the whole test process, so nothing is closed once a fatal end has begun. Tests may have closed
  // the database already, so CloseDatabase must accept a second call.
  if (!engine_.InFatal) CloseDatabase(engine_, database_);
}

std::vector<std::string> DatabaseTest::Files() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory_.path())) {
    const std::string name = entry.path().filename().string();
    if (name != "MORVANE.ERR") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A missing file gives an empty result, just as an empty file does.
std::vector<std::uint8_t> DatabaseTest::Bytes(const std::string& name) const {
  std::ifstream in(directory_.path() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DatabaseTest::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(directory_.path() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void DatabaseTest::RenameFilesToLowerCase() const {
  for (const std::string& name : Files()) {
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    fs::rename(directory_.path() / name, directory_.path() / lower);
  }
}

// The size is stored low byte first: 0x00, 0x04 gives 1024. A file too short to hold it, or a
// missing one, gives -1.
int DatabaseTest::HeaderRecSize(const std::string& name) const {
  const std::vector<std::uint8_t> bytes = Bytes(name);
  if (bytes.size() < 14) return -1;
  return bytes[12] | bytes[13] << 8;
}

std::string DatabaseTest::ShownRow(int y) const { return ui.console.shown().RowText(y); }

void DatabaseTest::ExpectShown(const ShownText& expected) const {
  SCOPED_TRACE("\"" + expected.text + "\" at row " + std::to_string(expected.y));
  const ui::Screen& shown = ui.console.shown();
  // Columns count from 1, so x = 1 is the start of the row's text.
  EXPECT_EQ(shown.RowText(expected.y).substr(expected.x - 1, expected.text.size()), expected.text);
  for (std::size_t i = 0; i < expected.text.size(); ++i) {
    const ui::Cell& cell = shown.At(expected.x + static_cast<int>(i), expected.y);
    EXPECT_EQ(cell.fg, expected.fg) << "column " << expected.x + i;
    EXPECT_EQ(cell.bg, expected.bg) << "column " << expected.x + i;
  }
}

std::int32_t DatabaseTest::StoreCharacter(const std::string& name, const std::string& race,
                                          const std::string& class_name,
                                          const std::string& status) {
  CharacterRecord record = NewCharacter();
  record.Name.Assign(name);
  record.Race.Assign(race);
  record.Class.Assign(class_name);
  record.PCStatus.Assign(status);
  CharacterStore store(engine_, database_);
  const std::int32_t rec_no = store.Add(record);
  store.Flush();
  return rec_no;
}

// Writes the data record alone, without keys or a flush, so the indexes do not know the character;
// StoreCharacter goes through the store and adds both.
std::int32_t DatabaseTest::AddCharacter(const std::string& name, const std::string& race,
                                        const std::string& class_name, const std::string& status) {
  CharacterRecord record = NewCharacter();
  record.Name.Assign(name);
  record.Race.Assign(race);
  record.Class.Assign(class_name);
  record.PCStatus.Assign(status);
  std::int32_t rec_no = 0;
  db::AddRec(engine_, database_.CharacterFile, rec_no, EncodeRecord(record));
  return rec_no;
}

}  // namespace characters::testing
