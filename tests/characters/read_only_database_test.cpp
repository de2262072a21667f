// Opening a database with files the file system refuses for writing: which
// combinations open read-only, which damage is refused because its repair
// cannot be written, and that nothing is ever written to a read-only file,
// neither at the open, nor at the close, nor by a change that is attempted.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters/change_marker.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "db/byte_order.h"
#include "opening/screen_open_decisions.h"
#include "os/random_source.h"
#include "testing/manual_clock.h"
#include "testing/memory_file_system.h"
#include "testing/recording_sound.h"
#include "tests/characters/index_agreement.h"
#include "tests/support/snapshot_console.h"
#include "ui/sound.h"

namespace characters::testing {
namespace {

using opening::OpenDatabase;

// Thrown in place of leaving the process, so a fatal end of the engine unwinds to the test, which
// can then look at the files.
struct Ended {};

using FileSet = std::map<std::string, FileBytes>;
// The change marker is left out, so it stays writable even when all of these are read-only. A
// marker that did not change therefore shows that the program held back, not that the file system
// refused.
const std::vector<std::string> kAll = {".DAT", ".NDX", ".RDX", ".CDX", ".SDX"};

// Keeps the whole database in a file system in memory, where single files can be made read-only
// and the full contents compared before and after. The engine, the screen and the console all live
// in the fixture, and MakeCamp brings the disk back to one known state, for each test and for each
// case inside a test.
class ReadOnlyDatabaseTest : public ::testing::Test {
 protected:
  // The engine's hooks are set before MakeCamp, which already opens a database. The amount of
  // memory is fixed at 1 GiB, so the outcome does not depend on the machine.
  void SetUp() override {
    engine_.ExitProgram = [](int) { throw Ended{}; };
    engine_.Clock = &log_clock_;
    engine_.AvailableMemory = [] { return std::uint64_t{1} << 30; };
    MakeCamp();
  }

  // CAMP, alone on the disk: three characters, the second one deleted
  // again; the marker "0".
  void MakeCamp() {
    for (const os::FileInfo& entry : files_.List(".").entries) files_.Remove(entry.name);
    db::StartEngine(engine_);
    ASSERT_TRUE(OpenDatabase(interface_, engine_, database_, "CAMP.DAT"));
    CharacterStore store(engine_, database_);
    // The names get records 1, 2 and 3. Deleting 2 leaves a free slot between two live records, so
    // Cael stays at 3 and the header counts one free record.
    for (const char* name : {"Ivo", "Bren", "Cael"}) {
      CharacterRecord record = NewCharacter();
      record.Name.Assign(name);
      record.Race.Assign("Elf");
      record.Class.Assign("Mage");
      record.PCStatus.Assign("PC");
      store.Add(record);
    }
    // Delete needs the keys the record was stored with, so they are worked out from the record as
    // read back.
    store.Delete(2, KeysOf(store.Read(2)));
    store.Flush();
    CloseDatabase(engine_, database_);
  }

  void TearDown() override {
    // After a fatal end that was not followed by StartEngine the database is left alone.
    if (!engine_.InFatal) CloseDatabase(engine_, database_);
  }

  // Maps each file name to its bytes, so comparing two of these also shows files that were created
  // or removed.
  FileSet OnDisk() const {
    FileSet set;
    for (const os::FileInfo& entry : files_.List(".").entries) {
      set[entry.name] = *files_.Contents(entry.name);
    }
    return set;
  }

  void SetReadOnly(const std::vector<std::string>& extensions) {
    for (const std::string& extension : extensions) files_.SetReadOnly("CAMP" + extension, true);
  }

  // `set` without the files named by `extensions` (and the error log).
  static FileSet Without(FileSet set, const std::vector<std::string>& extensions) {
    for (const std::string& extension : extensions) set.erase("CAMP" + extension);
    set.erase("MORVANE.ERR");
    return set;
  }

  std::string Disagreement() const {
    // The indexes are passed in the order of kIndexDefinitions, because IndexDisagreement pairs
    // them with the definitions by position.
    return IndexDisagreement(*files_.Contents("CAMP.DAT"),
                             {*files_.Contents("CAMP.NDX"), *files_.Contents("CAMP.RDX"),
                              *files_.Contents("CAMP.CDX"), *files_.Contents("CAMP.SDX")});
  }

  // Row y as the last snapshot key found it.
  std::string ShotRow(int y) const {
    return console_.shots().empty() ? "" : console_.shots().back().screen.RowText(y);
  }

  // Mutable so that the const helpers can read the disk. It is declared before the engine, which
  // is built on it.
  mutable os::MemoryFileSystem files_;
  os::ManualClock log_clock_{os::FromLocalTime({1991, 5, 4, 10, 0, 0})};
  db::Engine engine_{files_};
  // Each case's first key is the snapshot key, so the window it answers is
  // kept even when a rebuild's window follows.
  ui::testing::SnapshotConsole console_{true};
  os::ManualClock clock_;
  ui::RecordingSound sound_;
  // Built from the console, clock and sound above, so it has to stay declared after them.
  ui::Interface interface_{console_, clock_, sound_};
  Database database_;
};

// Overwrites four bytes in place, so the file keeps its length and only the number is wrong.
void SetInt32(os::MemoryFileSystem& files, const std::string& name, std::size_t at,
              std::int32_t value) {
  FileBytes bytes = *files.Contents(name);
  db::StoreInt32(bytes, at, value);
  files.SetContents(name, bytes);
}

// One row of the table: the files made read-only, the state prepared before the open, and what the
// open must then show and leave behind.
struct ReadOnlyCase {
  const char* name;
  // Must not be empty: when the database opens, the first entry is the one that ReadOnlyFile is
  // expected to report.
  std::vector<std::string> read_only;
  std::function<void(os::MemoryFileSystem&)> before;  // damage, a marker, a missing file
  // The first key is also the one that takes the snapshot. An empty string means that no window
  // may wait for a key.
  const char* keys;
  // When this is empty neither row is looked at. An empty row12 beside a filled row11 matches
  // whatever is shown, since an empty text is found in any row.
  const char* row11;  // of the window shown, "" for none
  const char* row12;
  bool opens;
  std::vector<std::string> may_change;  // besides these, every file stays as it was
  bool rebuilt = false;
};

const auto kNothing = [](os::MemoryFileSystem&) {};
const auto kMarked = [](os::MemoryFileSystem& f) { f.SetContents("CAMP.CHG", {'1'}); };
// Half of the file is missing, so the damage shows in the index itself without any look at the
// records.
const auto kNameIndexCut = [](os::MemoryFileSystem& f) {
  FileBytes bytes = *f.Contents("CAMP.NDX");
  bytes.resize(bytes.size() / 2);
  f.SetContents("CAMP.NDX", bytes);
};
// Sets the free count in the header to 2 although MakeCamp freed only one record. The header is
// wrong while the records and the indexes are still right.
const auto kFreeCountOff = [](os::MemoryFileSystem& f) { SetInt32(f, "CAMP.DAT", 4, 2); };
// What a rebuild may write: the four indexes and the marker that is settled afterwards. The data
// file is not among them.
const std::vector<std::string> kIndexesAndMarker = {".NDX", ".RDX", ".CDX", ".SDX", ".CHG"};

// The outcome depends on which file the repair would have to write. Damaged or unsettled indexes
// are built again beside a read-only data file, since that is only read, but not when an index is
// read-only. A damaged header is refused as soon as any of the five is read-only. After a change
// cut short the database still opens with a read-only index, with a warning. With all five
// read-only that warning names CAMP.NDX, because only an index stands in the way of the rebuild.
const ReadOnlyCase kCases[] = {
    {"DataFile", {".DAT"}, kNothing, "", "", "", true, {}},
    {"OneIndex", {".RDX"}, kNothing, "", "", "", true, {}},
    {"AllFive", kAll, kNothing, "", "", "", true, {}},
    {"AllFiveAfterAChangeCutShort",
     kAll,
     kMarked,
     "x",
     "Not closed in order, and CAMP.NDX is read-only:",
     "searches may miss characters; the listing shows all.",
     true,
     {}},
    {"IndexAfterAChangeCutShort",
     {".CDX"},
     kMarked,
     "x",
     "Not closed in order, and CAMP.CDX is read-only:",
     "",
     true,
     {}},
    {"DataFileAfterAChangeCutShortIsRebuiltFrom",
     {".DAT"},
     kMarked,
     "x",
     "Not closed in order: the indexes are built again.",
     "",
     true,
     kIndexesAndMarker,
     true},
    {"DataFileBesideADamagedIndexIsRebuiltFrom",
     {".DAT"},
     kNameIndexCut,
     "\r",
     "Index file CAMP.NDX is damaged.",
     "",
     true,
     kIndexesAndMarker,
     true},
    {"MissingIndexBesideADataFileIsBuiltFromIt",
     {".DAT"},
     [](os::MemoryFileSystem& f) { f.Remove("CAMP.CDX"); },
     "",
     "",
     "",
     true,
     kIndexesAndMarker,
     true},
    {"IndexBesideADamagedIndex",
     {".RDX"},
     kNameIndexCut,
     "x",
     "Index file CAMP.NDX is damaged.",
     "CAMP.RDX is read-only: no repair can be written.",
     false,
     {}},
    {"DamagedIndexItself",
     {".NDX"},
     kNameIndexCut,
     "x",
     "Index file CAMP.NDX is damaged.",
     "CAMP.NDX is read-only: no repair can be written.",
     false,
     {}},
    {"DataFileWithADamagedHeader",
     {".DAT"},
     kFreeCountOff,
     "x",
     "The header of CAMP.DAT is damaged.",
     "CAMP.DAT is read-only: no repair can be written.",
     false,
     {}},
    {"IndexBesideADamagedHeader",
     {".SDX"},
     kFreeCountOff,
     "x",
     "The header of CAMP.DAT is damaged.",
     "CAMP.SDX is read-only: no repair can be written.",
     false,
     {}},
    {"DataFileWithADamagedHeaderAfterAChangeCutShort",
     {".DAT"},
     [](os::MemoryFileSystem& f) {
       // With both at once the window must speak of the header and the open must be refused,
       // although the marker alone would have led to a rebuild.
       kFreeCountOff(f);
       kMarked(f);
     },
     "x",
     "The header of CAMP.DAT is damaged.",
     "CAMP.DAT is read-only: no repair can be written.",
     false,
     {}},
};

TEST_F(ReadOnlyDatabaseTest, OpensReadOnlyOrRefusesAndWritesNothingItMayNot) {
  for (const ReadOnlyCase& c : kCases) {
    SCOPED_TRACE(c.name);
    MakeCamp();
    c.before(files_);
    SetReadOnly(c.read_only);
    // Taken after the damage and the read-only flags are in place, so the damaged state is what
    // has to be preserved.
    const FileSet before = OnDisk();
    // The snapshot key is set before the key is typed. The cast keeps a character above 127 from
    // turning negative.
    if (*c.keys) console_.set_marker(static_cast<unsigned char>(c.keys[0]));
    console_.Type(c.keys);

    EXPECT_EQ(OpenDatabase(interface_, engine_, database_, "CAMP.DAT"), c.opens);
    // A key left over would mean that an expected window did not come up.
    EXPECT_TRUE(console_.ScriptDone());
    EXPECT_EQ(interface_.OpenWindows(), 0);
    if (*c.row11) {
      EXPECT_NE(ShotRow(11).find(c.row11), std::string::npos) << ShotRow(11);
      EXPECT_NE(ShotRow(12).find(c.row12), std::string::npos) << ShotRow(12);
    }
    EXPECT_EQ(database_.DatabaseOpen, c.opens);
    if (c.opens) {
      // With all five read-only the answer is CAMP.DAT, the first of kAll.
      EXPECT_EQ(ReadOnlyFile(database_), "CAMP" + c.read_only.front());
      EXPECT_EQ(CharacterStore(engine_, database_).FindName("Cael"), 3);
    } else {
      EXPECT_EQ(database_.DatabaseName, "");
    }
    // Closed before the comparison, so that anything the close writes is caught as well.
    CloseDatabase(engine_, database_);

    // Files that may change are taken out of both sides; for the rest, contents and presence must
    // be equal. Inside EXPECT_TRUE a difference does not print whole files.
    EXPECT_TRUE(Without(OnDisk(), c.may_change) == Without(before, c.may_change));
    if (c.rebuilt) {
      EXPECT_EQ(Disagreement(), "");
    }
    // Neither opening read-only nor refusing counts as a fatal error, so no error log may appear.
    EXPECT_FALSE(files_.Exists("MORVANE.ERR"));
    // The flags are lifted again because the next MakeCamp removes and writes files of the same
    // names.
    for (const std::string& extension : kAll) files_.SetReadOnly("CAMP" + extension, false);
  }
}

TEST_F(ReadOnlyDatabaseTest, TheChangeMarkerLeftOnAReadOnlyDatabaseRebuildsOnceItIsWritable) {
  kMarked(files_);
  SetReadOnly({".NDX"});
  console_.set_marker('x');
  console_.Type("x");
  ASSERT_TRUE(OpenDatabase(interface_, engine_, database_, "CAMP.DAT"));
  CloseDatabase(engine_, database_);
  // The close must leave the marker at "1": it is all that tells a later open that the indexes
  // still need a rebuild.
  EXPECT_TRUE(ChangeMarkerFound(files_, "CAMP.DAT"));

  files_.SetReadOnly("CAMP.NDX", false);
  // The snapshot key is still 'x' from above, so this second window is kept too, and ShotRow reads
  // the newer shot.
  console_.Type("x");
  ASSERT_TRUE(OpenDatabase(interface_, engine_, database_, "CAMP.DAT"));
  EXPECT_NE(ShotRow(11).find("Not closed in order: the indexes are built again."),
            std::string::npos);
  EXPECT_EQ(ReadOnlyFile(database_), "");
  CloseDatabase(engine_, database_);
  EXPECT_FALSE(ChangeMarkerFound(files_, "CAMP.DAT"));
  EXPECT_EQ(Disagreement(), "");
}

// The last guard: a change that reaches the store of a read-only database
// ends the program before a byte is written, the change marker included;
// the failure handler's closes write nothing either.
TEST_F(ReadOnlyDatabaseTest, AChangeReachingTheStoreEndsTheProgramWithEveryFileUnchanged) {
  const std::function<void(CharacterStore&)> changes[] = {
      [](CharacterStore& store) {
        CharacterRecord record = NewCharacter();
        record.Name.Assign("Dara");
        store.Add(record);
      },
      [](CharacterStore& store) {
        CharacterRecord record = store.Read(1);
        // The old keys are worked out before the name changes, since Replace needs them to find
        // the entries stored under "Ivo".
        const CharacterKeys old_keys = KeysOf(record);
        record.Name.Assign("Ivo the Bold");
        store.Replace(1, old_keys, record);
      },
      [](CharacterStore& store) { store.Delete(3, KeysOf(store.Read(3))); },
      [](CharacterStore&) {},  // the rebuild, below
  };
  // Three sets by four changes make twelve runs: the data file alone, one index alone, and all
  // five files.
  const std::vector<std::string> read_only_sets[] = {{".DAT"}, {".SDX"}, kAll};
  for (const std::vector<std::string>& read_only : read_only_sets) {
    for (std::size_t i = 0; i < std::size(changes); ++i) {
      SCOPED_TRACE(std::to_string(read_only.size()) + " from " + read_only.front() + ", change " +
                   std::to_string(i));
      MakeCamp();
      SetReadOnly(read_only);
      const FileSet before = OnDisk();
      ASSERT_TRUE(OpenDatabase(interface_, engine_, database_, "CAMP.DAT"));
      // Runs during the fatal end and closes the database there, so the comparison below covers
      // whatever that close might write.
      engine_.FatalHandler = [this] { CloseDatabase(engine_, database_); };
      CharacterStore store(engine_, database_);
      // Of the twelve runs only the rebuild with {".DAT"} has to succeed; with {".SDX"} the
      // rebuild would have to write a read-only index and is refused.
      const bool rebuild = i == 3;
      // A read-only data file alone does not stop a rebuild: it is only read.
      const bool refused = !rebuild || read_only != std::vector<std::string>{".DAT"};
      bool ended = false;
      try {
        if (rebuild) {
          BuildIndexesAnew(engine_, database_);
        } else {
          changes[i](store);
        }
      } catch (const Ended&) {
        ended = true;
      }
      EXPECT_EQ(ended, refused);
      if (refused) {
        // With an empty list Without drops only the error log, so the change marker is compared
        // along with the data and index files.
        EXPECT_TRUE(Without(OnDisk(), {}) == Without(before, {}));
        EXPECT_TRUE(files_.Exists("MORVANE.ERR"));
      }
      // A refused change leaves the engine in its fatal state, so it is started again before the
      // close and the next round.
      db::StartEngine(engine_);
      CloseDatabase(engine_, database_);
      for (const std::string& extension : kAll) files_.SetReadOnly("CAMP" + extension, false);
    }
  }
}

}  // namespace
}  // namespace characters::testing
