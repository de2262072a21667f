// A run of adds stays whole or goes whole: a failed write or sync at any
// step of it leaves the data file as it was, byte for byte, and indexes that
// agree with it.
#include "characters/add_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "characters/database_check.h"
#include "tests/characters/database_fixture.h"

namespace characters::testing {
namespace {

// The data file as it was: its length, its header, its live records and the
// links of its free ones (what a free record holds beyond its link means
// nothing).
void ExpectSameRecords(const std::vector<std::uint8_t>& now,
                       const std::vector<std::uint8_t>& before) {
  ASSERT_EQ(now.size(), before.size());
  for (std::size_t at = 0; at < before.size(); at += kCharacterRecordSize) {
    const bool live = at > 0 && std::all_of(before.begin() + at, before.begin() + at + 4,
                                            [](std::uint8_t b) { return b == 0; });
    const std::size_t compared = at == 0 || live ? kCharacterRecordSize : 4;
    EXPECT_TRUE(std::equal(before.begin() + at, before.begin() + at + compared, now.begin() + at))
        << "record " << at / kCharacterRecordSize;
  }
}

class AddBatchTest : public DatabaseTest {
 protected:
  // CAMP with three characters, the second deleted (a free slot to reuse).
  void MakeCamp() {
    for (const char* name :
         {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX", "CAMP.CHG"})
      std::filesystem::remove(name);
    ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
    StoreCharacter("Ivo", "Human", "Thief", "PC");
    const std::int32_t gone = StoreCharacter("Gone", "Orc", "Fighter", "NPC");
    StoreCharacter("Bran", "Elf", "Mage", "NPC");
    CharacterStore store(engine_, database_);
    store.Delete(gone, KeysOf(store.Read(gone)));
    store.Flush();
    CloseDatabase(engine_, database_);
  }
  void AddRun(RunKeys keys) {
    told_ = false;
    AddBatch batch(
        engine_, database_, [this](bool whole) { told_ = whole; }, keys);
    for (int i = 0; i < 30; ++i) {
      CharacterRecord record = NewCharacter();
      record.Name.Assign("Newcomer " + std::to_string(100 + i));
      record.Race.Assign("Race " + std::to_string(i % 4));
      batch.Add(record);
    }
    batch.Commit();
  }
  bool told_ = false;  // the run was taken back and said so
};

TEST_F(AddBatchTest, AFailureAtAnyStepTakesTheWholeRunBack) {
  for (const auto& [keys, kind] : {std::pair{RunKeys::kWithEachRecord, os::IoKind::kWrite},
                                   std::pair{RunKeys::kWithEachRecord, os::IoKind::kSync},
                                   std::pair{RunKeys::kBuiltAtCommit, os::IoKind::kWrite},
                                   std::pair{RunKeys::kBuiltAtCommit, os::IoKind::kSync}}) {
    SCOPED_TRACE(keys == RunKeys::kWithEachRecord ? "keys with each record" : "keys at commit");
    int taken_back = 0;
    for (int n = 1;; ++n) {
      SCOPED_TRACE((kind == os::IoKind::kWrite ? "write " : "sync ") + std::to_string(n));
      MakeCamp();
      const std::vector<std::uint8_t> before = Bytes("CAMP.DAT");
      ASSERT_TRUE(OpenDatabase(ui.interface, engine_, database_, "CAMP.DAT"));
      faulty_.FailNth(kind, n);
      const bool ended = EndsProgram([&] { AddRun(keys); });
      const bool hit = faulty_.FaultHit();
      faulty_.ClearFaults();
      db::StartEngine(engine_);
      CloseDatabase(engine_, database_);
      const CheckReport check = CheckDatabase(engine_.Files, "CAMP.DAT");
      EXPECT_TRUE(check.Sound()) << check.problems.front();
      if (!hit) {
        EXPECT_FALSE(ended);
        EXPECT_FALSE(told_);
        EXPECT_EQ(check.characters, 32);
        break;
      }
      if (ended) {
        ++taken_back;
        EXPECT_TRUE(told_);
        ExpectSameRecords(Bytes("CAMP.DAT"), before);
        EXPECT_EQ(check.characters, 2);
      }
      ASSERT_LT(n, 400);
    }
    EXPECT_GT(taken_back, kind == os::IoKind::kWrite ? 10 : 1);
  }
}

}  // namespace
}  // namespace characters::testing
