// The one open path as its callers see it, without screens: what it finds,
// what it asks and tells, and what it does to the files.
#include "characters/open_policy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "characters/change_marker.h"
#include "characters/character_store.h"
#include "characters/database_check.h"
#include "db/data_file.h"
#include "tests/characters/database_fixture.h"

namespace characters::testing {
namespace {

class Recorded : public OpenDecisions {
 public:
  explicit Recorded(bool answer = true) : answer_(answer) {}
  bool Agree(const OpenReport& report) override {
    asked.push_back(report.finding);
    return answer_;
  }
  void Tell(const OpenReport& report) override {
    told.push_back(report.finding);
    details.push_back(report.detail);
  }
  std::vector<OpenFinding> asked;
  std::vector<OpenFinding> told;
  std::vector<std::string> details;

 private:
  bool answer_;
};

class OpenPolicyTest : public DatabaseTest {
 protected:
  // CAMP with Ivo and Bran, closed in order.
  void MakeCamp() {
    Recorded quiet;
    ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", quiet));
    StoreCharacter("Ivo", "Human", "Thief", "PC");
    StoreCharacter("Bran", "Elf", "Mage", "NPC");
    CloseDatabase(engine_, database_);
  }
  std::string CheckProblems() {
    const CheckReport report = CheckDatabase(engine_.Files, "CAMP.DAT");
    return report.Sound() ? "" : report.problems.front();
  }
  static mode_t Mode(const char* name) {
    struct stat info {};
    stat(name, &info);
    return info.st_mode & 0777;
  }
};

TEST_F(OpenPolicyTest, ASecondProgramIsAskedAndOpensReadOnlyWritingNothing) {
  for (const bool created : {true, false}) {
    SCOPED_TRACE(created ? "held by the program that created it" : "held after an open");
    for (const char* name : {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
      std::filesystem::remove(name);
    }
    if (!created) MakeCamp();
    Recorded first;
    ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", first));
    if (created) StoreCharacter("Ivo", "Human", "Thief", "PC");
    const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
    // The holder's work files are not the second program's to remove.
    Write("CAMP.NDX.NEW", {1, 2, 3});
    Write("SOWRK.$$$", {4, 5});

    // The second program's open goes through its own lock: another holder.
    Database second;
    Recorded declines(false);
    EXPECT_FALSE(OpenDatabase(engine_, second, "CAMP.DAT", declines));
    EXPECT_EQ(declines.asked, std::vector<OpenFinding>{OpenFinding::kHeldElsewhere});
    Recorded accepts(true);
    ASSERT_TRUE(OpenDatabase(engine_, second, "CAMP.DAT", accepts));
    EXPECT_TRUE(second.CharacterFile.ReadOnly);
    EXPECT_EQ(CharacterStore(engine_, second).FindName("Ivo"), 1);
    CloseDatabase(engine_, second);
    EXPECT_EQ(Bytes("CAMP.DAT"), data);
    EXPECT_TRUE(std::filesystem::exists("CAMP.NDX.NEW"));
    EXPECT_TRUE(std::filesystem::exists("SOWRK.$$$"));
    CloseDatabase(engine_, database_);
  }
}

// A sort renames the data file aside and writes a new one, a restore renames
// another into its place: the lock is the database's all the same.
TEST_F(OpenPolicyTest, TheLockStaysWithTheDatabaseWhenItsDataFileIsReplaced) {
  MakeCamp();
  DatabaseLock sorting;
  ASSERT_EQ(sorting.Acquire(engine_.Files, "CAMP.DAT"), LockOutcome::kTaken);
  std::filesystem::rename("CAMP.DAT", "CAMP.@@@");
  Write("CAMP.DAT", std::vector<std::uint8_t>(3350, 0));
  DatabaseLock second;
  EXPECT_EQ(second.Acquire(engine_.Files, "CAMP.DAT"), LockOutcome::kHeldElsewhere);
  sorting.Release();
  EXPECT_EQ(second.Acquire(engine_.Files, "CAMP.DAT"), LockOutcome::kTaken);
  DatabaseLock without_data_file;
  EXPECT_EQ(without_data_file.Acquire(engine_.Files, "NONE.DAT"), LockOutcome::kUnavailable);
  EXPECT_FALSE(std::filesystem::exists("NONE.CHG"));
}

TEST_F(OpenPolicyTest, LeftoversOfARebuildAndASortAreRemoved) {
  MakeCamp();
  Write("CAMP.NDX.NEW", {1, 2, 3});
  Write("CAMP.DAT.NEW", {6});  // a restore's staged copy
  Write("SOWRK.$$$", {4, 5});
  Recorded decisions;
  ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", decisions));
  CloseDatabase(engine_, database_);
  EXPECT_FALSE(std::filesystem::exists("CAMP.NDX.NEW"));
  EXPECT_FALSE(std::filesystem::exists("CAMP.DAT.NEW"));
  EXPECT_FALSE(std::filesystem::exists("SOWRK.$$$"));
  EXPECT_TRUE(decisions.asked.empty());
}

TEST_F(OpenPolicyTest, ADataFileCutShortBeforeItsHeaderIsMadeAfresh) {
  MakeCamp();
  const std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
  for (const std::size_t kept : {std::size_t{0}, std::size_t{1024}}) {
    SCOPED_TRACE(kept);
    std::vector<std::uint8_t> header(data.begin(), data.begin() + kept);
    Write("CAMP.DAT", header);
    Recorded decisions;
    ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", decisions));
    EXPECT_EQ(decisions.told, std::vector<OpenFinding>{OpenFinding::kMadeAfresh});
    EXPECT_EQ(db::TotalRecs(database_.CharacterFile), 1);
    CloseDatabase(engine_, database_);
    EXPECT_EQ(CheckProblems(), "");
  }
}

// Damage the open finds by checking the indexes against the records, and
// what it does about it: asks before a rebuild, or mends without a question
// what only a stop in the middle of a change leaves (nothing then asked).
struct Damage {
  const char* name;
  std::function<void(db::Engine&, Database&)> make;  // on the open database
  std::vector<OpenFinding> asked;
};

void SetInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST_F(OpenPolicyTest, IndexesThatDisagreeWithTheRecordsAreRebuiltOnceAgreed) {
  const Damage kDamage[] = {
      {"KeysOfAFreedRecord",
       [](db::Engine& engine, Database& database) {
         db::DeleteRec(engine, database.CharacterFile, 1);
       },
       {OpenFinding::kIndexesDisagree}},
      {"KeysPastTheEndOfTheDataFile",
       [](db::Engine& engine, Database& database) {
         std::string key = "GHOST";
         db::AddKey(engine, database.NameIndex, 9, key);
       },
       {OpenFinding::kIndexesDisagree}},
      {"AFreeRecordTheChainLost",
       [](db::Engine& engine, Database& database) {
         CharacterStore store(engine, database);
         store.Delete(2, KeysOf(store.Read(2)));
         store.Flush();
       },
       {}},
  };
  for (const Damage& damage : kDamage) {
    SCOPED_TRACE(damage.name);
    for (const char* name : {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
      std::filesystem::remove(name);
    }
    MakeCamp();
    Recorded quiet;
    ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", quiet));
    damage.make(engine_, database_);
    db::FlushFile(engine_, database_.CharacterFile);
    for (int k = 0; k < kIndexCount; ++k) db::FlushIndex(engine_, database_.Index(k));
    CloseDatabase(engine_, database_);
    if (damage.asked.empty()) {  // the chain forgets the freed record
      std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
      SetInt32(data, 0, -1);
      SetInt32(data, 4, 0);
      Write("CAMP.DAT", data);
    }
    ASSERT_NE(CheckProblems(), "");

    Recorded declines(false);
    EXPECT_EQ(OpenDatabase(engine_, database_, "CAMP.DAT", declines), damage.asked.empty());
    EXPECT_EQ(declines.asked, damage.asked);
    CloseDatabase(engine_, database_);
    Recorded agrees(true);
    ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", agrees));
    CloseDatabase(engine_, database_);
    EXPECT_EQ(CheckProblems(), "");
  }
}

// What an append cut short by a kill leaves at the end of the data file is
// mended by the open that finds the marker at "1".
TEST_F(OpenPolicyTest, WhatAnAppendCutShortLeftIsMendedAndSaidSo) {
  const struct {
    const char* what;
    std::size_t zeros;    // bytes of zeros appended
    std::size_t written;  // then bytes of a record that did reach the disk
    const char* detail;
    std::int32_t live;  // characters afterwards
  } cases[] = {
      {"an empty slot before a record that reached the disk", kCharacterRecordSize,
       kCharacterRecordSize, "1 empty record was freed.", 3},
      {"a record whose write was cut short", 0, 936, "", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
      std::filesystem::remove(name);
    }
    MakeCamp();
    std::vector<std::uint8_t> data = Bytes("CAMP.DAT");
    const std::size_t whole = data.size();
    data.resize(whole + c.zeros, 0);
    data.resize(data.size() + c.written, 'x');
    for (std::size_t i = 0; i < 4 && c.written > 0; ++i) data[whole + c.zeros + i] = 0;  // live
    Write("CAMP.DAT", data);
    Write("CAMP.CHG", {'1'});
    Recorded decisions;
    ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", decisions));
    EXPECT_EQ(decisions.told, std::vector<OpenFinding>{OpenFinding::kInterruptedChange});
    EXPECT_EQ(decisions.details, std::vector<std::string>{c.detail});
    EXPECT_EQ(db::LiveRecs(database_.CharacterFile), c.live);
    // Mended and settled at once: a kill now would find nothing to mend.
    EXPECT_FALSE(ChangeMarkerFound(engine_.Files, "CAMP.DAT"));
    CloseDatabase(engine_, database_);
    EXPECT_EQ(Bytes("CAMP.DAT").size() % kCharacterRecordSize, 0u);
    EXPECT_EQ(CheckProblems(), "");
  }
}

TEST_F(OpenPolicyTest, ReadOnlyFollowsTheModeAndARebuildKeepsTheModes) {
  MakeCamp();
  for (const char* index : {"CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) chmod(index, 0600);
  Write("CAMP.CHG", {'1'});
  Recorded decisions;
  ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", decisions));
  CloseDatabase(engine_, database_);
  for (const char* index : {"CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"}) {
    EXPECT_EQ(Mode(index), 0600u) << index;
  }
  chmod("CAMP.DAT", 0444);  // read-only even for a user the system lets write
  ASSERT_TRUE(OpenDatabase(engine_, database_, "CAMP.DAT", decisions));
  EXPECT_TRUE(database_.CharacterFile.ReadOnly);
  CloseDatabase(engine_, database_);
  chmod("CAMP.DAT", 0644);
}

}  // namespace
}  // namespace characters::testing
