// Opening a database whose files are foreign or damaged: what the referee
// is shown, that nothing is written unless a repair is agreed to, and that
// after a repair the database opens with indexes that agree with its live
// records.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "characters/character_store.h"
#include "characters/database.h"
#include "db/byte_order.h"
#include "tests/characters/database_fixture.h"
#include "tests/characters/index_agreement.h"

namespace characters::testing {
namespace {

using FileSet = std::map<std::string, FileBytes>;
constexpr std::int32_t kRecords = 30;  // more names than one index page holds

// SetUp builds the files through the real store, closes the database and keeps their bytes in
// pristine_. Each case damages a copy and installs it, so no case starts from what an earlier one
// left behind.
class DamagedFilesTest : public DatabaseTest {
 protected:
  // CAMP: 30 characters, of which record 5 and then record 30 were deleted
  // (the free chain: 30, 5).
  void SetUp() override {
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    CharacterStore store(engine_, database_);
    const char* races[] = {"Human", "Elf", "Dwarf"};
    for (int i = 1; i <= kRecords; ++i) {
      CharacterRecord record = NewCharacter();
      record.Name.Assign("Hero " + std::to_string(i));
      record.Race.Assign(races[i % 3]);
      record.Class.Assign(i % 2 ? "Thief" : "Mage");
      record.PCStatus.Assign(i % 4 ? "NPC" : "PC");
      store.Add(record);
    }
    // The slot freed last heads the chain, so this order gives 30, then 5. Record 30 is also the
    // last slot, which lets a truncation cut off the head of the chain.
    for (std::int32_t gone : {5, kRecords}) {
      store.Delete(gone, KeysOf(store.Read(gone)));
    }
    store.Flush();
    CloseDatabase(engine_, database_);
    for (const std::string& name : Files()) pristine_[name] = Bytes(name);
  }

  // Clears the directory first, so that a CAMP.HDR from an earlier repair does not survive into
  // the next case. Files() returns its own list, which the removals cannot disturb.
  void Install(const FileSet& files) {
    for (const std::string& name : Files()) std::filesystem::remove(name);
    for (const auto& [name, bytes] : files) Write(name, bytes);
  }

  // Keyed by name, so comparing two sets shows an added file as well as changed bytes.
  FileSet OnDisk() {
    FileSet files;
    for (const std::string& name : Files()) files[name] = Bytes(name);
    return files;
  }

  std::string Disagreement() {
    return IndexDisagreement(Bytes("CAMP.DAT"), {Bytes("CAMP.NDX"), Bytes("CAMP.RDX"),
                                                 Bytes("CAMP.CDX"), Bytes("CAMP.SDX")});
  }

  FileSet pristine_;
};

void SetInt32(FileBytes& bytes, std::size_t at, std::int32_t value) {
  db::StoreInt32(bytes, at, value);
}

struct DamageCase {
  const char* name;
  std::function<void(FileSet&)> damage;
  // Searched for within the row. The repair test also takes a text beginning with "The header" to
  // mean that the data file itself gets repaired.
  const char* shown;  // row 11 of the window
  bool repairable;
};

// In the data file the header takes slot 0 and record n starts at n * kCharacterRecordSize. The
// free head is at offset 0, the free count at 4 and the record size at 12, low byte first. The
// pristine count is 2, so 3 is one too many; the loop case points slot 5 back at slot 30, giving
// 30, 5, 30 without end.
const DamageCase kCases[] = {
    {"TextFile",
     [](FileSet& f) {
       // Bytes 12 and 13 then read as a record size of 0x7878, 30840, in a file of 523 bytes.
       const std::string text(523, 'x');
       f["CAMP.DAT"].assign(text.begin(), text.end());
     },
     "ERROR - CAMP.DAT is not a database!", false},
    {"BinaryWithAPlausibleRecordSize",
     [](FileSet& f) {
       // The record size is plausible, but the free head and free count read 0x41414141, far
       // beyond a file of 5000 bytes.
       FileBytes bytes(5000, 0x41);
       bytes[12] = 0x00;
       bytes[13] = 0x04;  // 1024
       f["CAMP.DAT"] = bytes;
     },
     "ERROR - CAMP.DAT is not a database!", false},
    {"FreeCountOneOff", [](FileSet& f) { SetInt32(f["CAMP.DAT"], 4, 3); },
     "The header of CAMP.DAT is damaged.", true},
    {"FreeChainLeavesTheTruncatedFile",
     [](FileSet& f) { f["CAMP.DAT"].resize(kRecords * kCharacterRecordSize); },
     "The header of CAMP.DAT is damaged.", true},
    {"FreeChainLoops", [](FileSet& f) { SetInt32(f["CAMP.DAT"], 5 * kCharacterRecordSize, 30); },
     "The header of CAMP.DAT is damaged.", true},
    {"ImpossibleFreeHead", [](FileSet& f) { SetInt32(f["CAMP.DAT"], 0, -7); },
     "The header of CAMP.DAT is damaged.", true},
    {"EmptyIndex", [](FileSet& f) { f["CAMP.NDX"].clear(); }, "Index file CAMP.NDX is damaged.",
     true},
    {"TruncatedIndex", [](FileSet& f) { f["CAMP.NDX"].resize(f["CAMP.NDX"].size() / 2); },
     "Index file CAMP.NDX is damaged.", true},
    {"IndexOfAnotherKeyLength", [](FileSet& f) { f["CAMP.CDX"] = f["CAMP.RDX"]; },
     "Index file CAMP.CDX is damaged.", true},
    {"IndexFreeHeadNoneWithFreeCountThree",
     [](FileSet& f) {
       SetInt32(f["CAMP.SDX"], 0, -1);
       SetInt32(f["CAMP.SDX"], 4, 3);
     },
     "Index file CAMP.SDX is damaged.", true},
    {"IndexRootBeyondTheFile", [](FileSet& f) { SetInt32(f["CAMP.NDX"], 8, 999); },
     "Index file CAMP.NDX is damaged.", true},
};

TEST_F(DamagedFilesTest, RefusalOrNoLeavesEveryFileAsItWas) {
  for (const DamageCase& c : kCases) {
    SCOPED_TRACE(c.name);
    FileSet damaged = pristine_;
    c.damage(damaged);
    Install(damaged);
    // A repairable case asks a question, answered with N and Enter; the others show a message that
    // one key dismisses. ScriptDone below fails if a key is left over.
    ui.console.Type(c.repairable ? "N\r" : "x");
    EXPECT_FALSE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    EXPECT_TRUE(ui.console.ScriptDone());
    EXPECT_NE(ShownRow(11).find(c.shown), std::string::npos) << ShownRow(11);
    EXPECT_FALSE(database_.DatabaseOpen);
    EXPECT_EQ(database_.DatabaseName, "");
    EXPECT_EQ(ui.interface.OpenWindows(), 0);
    EXPECT_TRUE(OnDisk() == damaged);
    // Files() leaves this name out, so the OnDisk comparison would not notice it.
    EXPECT_FALSE(std::filesystem::exists("MORVANE.ERR"));
  }
}

TEST_F(DamagedFilesTest, RepairOpensWithIndexesThatAgreeWithTheRecords) {
  for (const DamageCase& c : kCases) {
    if (!c.repairable) continue;
    SCOPED_TRACE(c.name);
    FileSet damaged = pristine_;
    c.damage(damaged);
    Install(damaged);
    // The damaged bytes in memory stay as they were while the repair works on the disk, and serve
    // as the baseline for the records.
    const FileBytes& data = damaged["CAMP.DAT"];
    ui.console.Type("Y\r");
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    EXPECT_TRUE(ui.console.ScriptDone());
    EXPECT_EQ(ui.interface.OpenWindows(), 0);
    CloseDatabase(engine_, database_);

    EXPECT_EQ(Disagreement(), "");
    const FileBytes repaired = Bytes("CAMP.DAT");
    const std::vector<std::int32_t> live = LiveRecordNumbers(data);
    EXPECT_EQ(LiveRecordNumbers(repaired), live);
    for (std::int32_t rec_no : live) {
      const auto at = static_cast<std::ptrdiff_t>(rec_no * kCharacterRecordSize);
      EXPECT_TRUE(std::equal(data.begin() + at, data.begin() + at + kCharacterRecordSize,
                             repaired.begin() + at))
          << "record " << rec_no;
    }
    const bool header_repaired = std::string(c.shown).starts_with("The header");
    if (header_repaired) {
      // A header repair keeps the damaged header, slot 0, in CAMP.HDR.
      EXPECT_EQ(Bytes("CAMP.HDR"), FileBytes(data.begin(), data.begin() + kCharacterRecordSize));
    } else {
      // Rebuilding an index must not change a byte of the data file.
      EXPECT_EQ(repaired, data);
    }
    std::vector<std::string> expected = {"CAMP.CDX", "CAMP.CHG", "CAMP.DAT",
                                         "CAMP.NDX", "CAMP.RDX", "CAMP.SDX"};
    // Files() is sorted, so CAMP.HDR goes in fourth, after CDX, CHG and DAT.
    if (header_repaired) expected.insert(expected.begin() + 3, "CAMP.HDR");
    EXPECT_EQ(Files(), expected);
    // The repaired database opens without a question.
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    EXPECT_EQ(db::LiveRecs(database_.CharacterFile), static_cast<std::int32_t>(live.size()));
    CloseDatabase(engine_, database_);
  }
}

}  // namespace
}  // namespace characters::testing
