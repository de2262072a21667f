// Every I/O step of a sort is made to fail in turn, and the power is cut at
// every step: afterwards the database opens (restored from its sort copy
// where the program offers that) holding exactly the old records or exactly
// the sorted ones, and the sort's work file is gone.
#include <gtest/gtest.h>

#include "characters/database.h"
#include "characters/interrupted_sort.h"
#include "db/error_codes.h"
#include "os/forwarding_file_system.h"
#include "sortx/database_sort.h"
#include "tests/sortx/sortx_fixture.h"

namespace sortx::testing {
namespace {

const std::vector<Character> kCast = {
    {"Zed", "Human", "Thief", "PC", 3},    {"gone", "Orc", "Fighter", "NPC", 1},
    {"abe", "Elf", "Cleric", "PC", 9},     {"Brun", "dwarf", "thief", "NPC", 3},
    {"Mara", "human", "Ranger", "pc", 12},
};
const std::vector<Character> kSorted = {kCast[2], kCast[3], kCast[4], kCast[0]};

struct PowerCut {};

// Passes everything to `inner` until operation number `cut_at`, which throws
// PowerCut instead; every later operation fails without effect.
class PowerCutFileSystem : public os::ForwardingFileSystem {
 public:
  PowerCutFileSystem(os::FileSystem& inner, int cut_at)
      : os::ForwardingFileSystem(inner), cut_at_(cut_at) {}
  bool Cut() const { return count_ >= cut_at_; }

  os::OpenResult Open(const std::string& name) override {
    if (Step()) return {db::kDiskReadError, nullptr};
    return Wrap(inner().Open(name));
  }
  os::OpenResult OpenForReading(const std::string& name) override {
    if (Step()) return {db::kDiskReadError, nullptr};
    return Wrap(inner().OpenForReading(name));
  }
  os::OpenResult Create(const std::string& name) override {
    if (Step()) return {db::kDiskWriteError, nullptr};
    return Wrap(inner().Create(name));
  }
  std::int16_t Rename(const std::string& from, const std::string& to) override {
    return Step() ? db::kDiskWriteError : inner().Rename(from, to);
  }
  std::int16_t Remove(const std::string& name) override {
    return Step() ? db::kDiskWriteError : inner().Remove(name);
  }
  std::int16_t SyncDirectoryOf(const std::string& name) override {
    return Step() ? db::kDiskWriteError : inner().SyncDirectoryOf(name);
  }

 private:
  class CutFile : public os::File {
   public:
    CutFile(std::unique_ptr<os::File> inner, PowerCutFileSystem& owner)
        : inner_(std::move(inner)), owner_(owner) {}
    os::IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
      if (owner_.Step()) return {db::kDiskReadError, 0};
      return inner_->Read(offset, buffer);
    }
    os::IoResult Write(std::int64_t offset, std::span<const std::uint8_t> data) override {
      if (owner_.Step()) return {db::kDiskWriteError, 0};
      return inner_->Write(offset, data);
    }
    std::int64_t Size() override { return inner_->Size(); }
    std::int16_t Sync() override { return owner_.Step() ? db::kDiskWriteError : inner_->Sync(); }
    std::int16_t Close() override { return inner_->Close(); }

   private:
    std::unique_ptr<os::File> inner_;
    PowerCutFileSystem& owner_;
  };

  // Counts one operation; true when it must not happen.
  bool Step() {
    if (Cut()) return true;
    if (++count_ == cut_at_) throw PowerCut{};
    return false;
  }
  os::OpenResult Wrap(os::OpenResult opened) {
    if (opened.file) opened.file = std::make_unique<CutFile>(std::move(opened.file), *this);
    return opened;
  }

  int cut_at_;
  int count_ = 0;
};

// After the failure: the database as the program opens it next time, through
// the one open path, holds the old records or the sorted ones, and its
// indexes agree with them.
void ExpectOldOrSorted(Bench& bench, const std::vector<std::uint8_t>& old_data) {
  if (bench.Exists("CAMP.@@@")) {
    // Yes to the restore, then a key for the notice of a change cut short.
    bench.ui.console.Type("\r ");
    ASSERT_EQ(characters::OfferSortCopyRestore(bench.ui.term, bench.engine_, "CAMP.DAT"),
              characters::LeftoverSortCopy::kRestored);
  }
  characters::Database reopened;
  bench.ui.console.Type(" ");  // for a notice of a change cut short
  ASSERT_TRUE(characters::OpenDatabase(bench.ui.term, bench.engine_, reopened, "CAMP.DAT"));
  characters::CloseDatabase(bench.engine_, reopened);
  EXPECT_FALSE(bench.Exists("SOWRK.$$$"));
  EXPECT_FALSE(bench.Exists("CAMP.@@@"));
  if (bench.Records("CAMP.DAT") != kSorted) {
    EXPECT_EQ(bench.Bytes("CAMP.DAT"), old_data);
  }
  EXPECT_EQ(bench.IndexDisagreement("CAMP.DAT"), "");
}

TEST(SortFaultLoop, AFailedReadWriteSyncOrRenameLosesNothing) {
  for (const os::IoKind kind :
       {os::IoKind::kRead, os::IoKind::kWrite, os::IoKind::kSync, os::IoKind::kRename}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + " n " + std::to_string(n));
      Bench bench;
      bench.MakeDatabase("CAMP.DAT", kCast, {2});
      const std::vector<std::uint8_t> old_data = bench.Bytes("CAMP.DAT");
      bench.faulty_.FailNth(kind, n);
      bench.ui.console.Type(" ");  // for a message that waits
      EndsProgram([&] { SortDatabase(bench.ui.term, bench.engine_, "CAMP.DAT", 'N'); });
      const bool hit = bench.faulty_.FaultHit();
      bench.faulty_.ClearFaults();
      db::StartEngine(bench.engine_);
      ExpectOldOrSorted(bench, old_data);
      if (!hit) {
        EXPECT_EQ(bench.Records("CAMP.DAT"), kSorted);
        break;
      }
      ASSERT_LT(n, 500);
    }
  }
}

TEST(SortFaultLoop, APowerCutAtAnyStepLosesNothing) {
  for (int n = 1;; ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n));
    Bench bench;
    bench.MakeDatabase("CAMP.DAT", kCast, {2});
    const std::vector<std::uint8_t> old_data = bench.Bytes("CAMP.DAT");
    PowerCutFileSystem power(bench.memory_, n);
    db::Engine engine(power);
    engine.exit_program = bench.engine_.exit_program;
    engine.available_memory = bench.engine_.available_memory;
    engine.clock = bench.engine_.clock;
    db::StartEngine(engine);
    bool cut = false;
    try {
      SortDatabase(bench.ui.term, engine, "CAMP.DAT", 'N');
    } catch (const PowerCut&) {
      cut = true;
    }
    bench.memory_.SimulatePowerLoss();
    ExpectOldOrSorted(bench, old_data);
    if (!cut) {
      EXPECT_EQ(bench.Records("CAMP.DAT"), kSorted);
      break;
    }
    ASSERT_LT(n, 1000);
  }
}

}  // namespace
}  // namespace sortx::testing
