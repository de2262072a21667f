#include "sortx/database_sort.h"

#include <cstdint>
#include <new>
#include <string_view>

#include "characters/change.h"
#include "characters/change_marker.h"
#include "characters/character_record.h"
#include "characters/database.h"
#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "characters/sort_copy_restore.h"
#include "db/data_file.h"
#include "db/external_sort.h"
#include "opening/interrupted_sort.h"
#include "opening/open_notices.h"
#include "os/exact_name.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "sortx/sort_copy.h"
#include "sortx/sort_orders.h"
#include "sortx/sortx_screen.h"

namespace sortx {
namespace {

using os::NameWithExtension;

std::string_view ResultMessage(std::int16_t code) {
  switch (code) {
    case db::kSortDone:
      return "Done with database sort.";
    case db::kSortNoMemory:
      return "Error:  not enough memory to sort";
    case db::kSortItemTooShort:
      return "Error:  illegal item length.";
    case db::kSortTooManyItems:
      return "Error:  can only sort 64K intems.  Use LSort";
    case db::kSortPageWriteFailed:
      return "Error:  disk full or disk write error.";
    case db::kSortPageReadFailed:
      return "Error:  disk error during read.";
    default:
      return "Error:  directory full or invalid path name";
  }
}

// What the referee is told when the data file was put back unsorted: `why`
// on row 12, then whether the old records are in their place again.
void ReportUnsorted(ui::Interface& interface, std::string_view why, bool restored,
                    const std::string& data_file_name, const std::string& copy_name) {
  ui::Screen& screen = interface.screen();
  ClearWorkArea(screen);
  screen.PutCentred(12, ui::kYellow, ui::kBlack, why);
  if (restored) {
    screen.PutCentred(14, ui::kWhite, ui::kBlack,
                      NameWithExtension(data_file_name) + " was left as it was.");
  } else {
    screen.PutCentred(14, ui::kLightRed, ui::kBlack,
                      "Unable to rename " + NameWithExtension(copy_name) + " back to " +
                          NameWithExtension(data_file_name) + ":");
    screen.PutCentred(15, ui::kLightRed, ui::kBlack,
                      "the characters are in " + NameWithExtension(copy_name) + ".");
  }
  WaitForKey(interface, 17);
}

void RefuseLeftoverCopy(ui::Interface& interface, const std::string& data_file_name,
                        const std::string& copy_name) {
  const std::string data = NameWithExtension(data_file_name);
  const std::string copy = NameWithExtension(copy_name);
  ui::Screen& screen = interface.screen();
  ClearWorkArea(screen);
  screen.PutCentred(10, ui::kYellow, ui::kBlack,
                    copy + " is left over from a sort that was cut short.");
  screen.PutCentred(11, ui::kYellow, ui::kBlack,
                    "It may hold the only copy of some characters, so nothing was sorted.");
  screen.PutCentred(13, ui::kWhite, ui::kBlack,
                    "Compare it with " + data + ", keep the one that holds every");
  screen.PutCentred(14, ui::kWhite, ui::kBlack,
                    "character as " + data + ", move the other away, and sort again.");
  WaitForKey(interface, 17);
}

std::string CountLine(std::string_view before, std::int32_t count, std::string_view after) {
  return std::string(before) + std::to_string(count) + std::string(after);
}

// Reads the live records of `old_file` into the sort and writes them back
// in order to `new_file`; the sort's result code.
std::int16_t SortRecords(ui::Interface& interface, db::Engine& engine, characters::Database& old_db,
                         db::DataFile& new_file, const db::ExternalSort::LessFunction& order) {
  ui::Screen& screen = interface.screen();
  const std::int32_t live = db::LiveRecs(old_db.CharacterFile);
  db::ExternalSort sort(engine.Files, engine.AvailableMemory);
  const auto feed = [&] {
    ClearWorkArea(screen);
    screen.PutCentred(10, ui::kWhite, ui::kBlack, CountLine("Reading ", live, " record(s)."));
    interface.Refresh();
    // The stored bytes go to the sort as they are, in one chunked scan.
    db::ScanRecords(
        engine, old_db.CharacterFile, 1,
        [&](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
          ShowRecordNumber(interface, rec_no);
          if (characters::IsLiveRecord(bytes.first<characters::kCharacterRecordSize>())) {
            sort.FeedItem(bytes.data());
          }
        });
    ClearWorkArea(screen);
    screen.PutCentred(12, ui::kWhite, ui::kBlack, CountLine("", live, " record(s) sorted."));
    interface.Refresh();
  };
  const auto take = [&] {
    ClearWorkArea(screen);
    screen.PutCentred(12, ui::kYellow, ui::kBlack, CountLine("Writing ", live, " record(s)."));
    interface.Refresh();
    characters::RecordBytes record{};
    while (!sort.AllTaken()) {
      sort.TakeItem(record.data());
      std::int32_t rec_no = 0;
      db::AddRec(engine, new_file, rec_no, record);
    }
    ClearWorkArea(screen);
  };
  return sort.SortItems(static_cast<std::int16_t>(characters::kCharacterRecordSize), feed, order,
                        take);
}

// Builds the four indexes of the sorted data file, under the sort's change.
void BuildIndexes(ui::Interface& interface, db::Engine& engine, characters::Database& sorted) {
  interface.screen().PutCentred(12, ui::kLightCyan, ui::kBlack,
                                "Summoning index files. Please wait.");
  interface.Refresh();
  db::OpenFile(engine, sorted.CharacterFile, sorted.DatabaseName, characters::kCharacterRecordSize);
  characters::BuildIndexesAnew(engine, sorted);
}

// The sort's result; a sort that cannot get its memory says so, as the
// sort engine does when its own buffers do not fit.
std::int16_t SortWithinMemory(ui::Interface& interface, db::Engine& engine,
                              characters::Database& old_db, db::DataFile& new_file,
                              const db::ExternalSort::LessFunction& order) {
  try {
    return SortRecords(interface, engine, old_db, new_file, order);
  } catch (const std::bad_alloc&) {
    return db::kSortNoMemory;
  }
}

}  // namespace

std::optional<char> ChooseSort(ui::Interface& interface, bool after_extraction) {
  ui::Screen& screen = interface.screen();
  ClearWorkArea(screen);
  int row = 8;
  if (after_extraction) {
    screen.PutCentred(8, ui::kWhite, ui::kBlack, "Extraction done.  Please select type of sort:");
    row = 10;
  }
  PutChoiceLine(screen, row, "Sort by: (N)ame, (R)ace, (C)lass, (P)CStatus, (L)evel?",
                {23, 31, 39, 48, 60});
  return ReadChoice(interface, "NRCPL");
}

void SortDatabase(ui::Interface& interface, db::Engine& engine, const std::string& data_file_name,
                  char key) {
  const auto order = SortOrderFor(key);
  if (!order) return;
  // The sort replaces the data file and every index file.
  const std::string read_only = characters::ReadOnlyFileOnDisk(engine.Files, data_file_name);
  if (!read_only.empty()) {
    opening::ShowReadOnly(interface, read_only, "The database cannot be sorted.");
    return;
  }
  const std::string copy_name = characters::SortCopyNameFor(data_file_name);
  if (os::FileExists(engine.Files, copy_name)) {
    RefuseLeftoverCopy(interface, data_file_name, copy_name);
    return;
  }
  // Every step works on the file of exactly this name: the new data file is
  // never looked up without regard to case, which could find another.
  characters::Database sorted;
  sorted.DatabaseName = os::NameOnDisk(engine.Files, data_file_name);
  if (sorted.DatabaseName.empty()) sorted.DatabaseName = data_file_name;
  sorted.IndexFileNames = characters::IndexFileNamesFor(sorted.DatabaseName);
  if (sorted.Lock.Acquire(engine.Files, sorted.DatabaseName) ==
      characters::LockOutcome::kHeldElsewhere) {
    opening::ShowHeldElsewhere(interface, sorted.DatabaseName,
                               "The database cannot be sorted now.");
    return;
  }
  engine.Files.Remove(std::string(db::kSortWorkFileName));
  sorted.ChangeMarked = characters::ChangeMarkerFound(engine.Files, sorted.DatabaseName);

  characters::Database old_db;
  db::DataFile& new_file = sorted.CharacterFile;
  SortCopy copy(engine, sorted.DatabaseName, old_db.CharacterFile, new_file);
  // Under the marker from the first rename to the last: a sort cut short at
  // any step is rebuilt from whichever data file the next open finds.
  characters::Change change(engine, sorted);
  const auto unsorted = [&](std::string_view why) {
    const bool restored = copy.Restore();
    if (restored) change.Undone();
    ReportUnsorted(interface, why, restored, data_file_name, copy.copy_name());
  };
  if (!copy.MoveAside()) {
    change.Undone();
    ReportUnsorted(interface,
                   "Unable to rename " + NameWithExtension(data_file_name) + " to " +
                       NameWithExtension(copy.copy_name()) + ".",
                   true, data_file_name, copy.copy_name());
    return;
  }
  db::OpenFile(engine, old_db.CharacterFile, copy.copy_name(), characters::kCharacterRecordSize);
  if (!engine.OK) return unsorted("Unable to open " + NameWithExtension(copy.copy_name()) + ".");
  if (copy.BeginNewFile()) {
    db::MakeFile(engine, new_file, sorted.DatabaseName, characters::kCharacterRecordSize);
  }
  if (!new_file.IsOpen() || !engine.OK) {
    return unsorted("Unable to create the new " + NameWithExtension(data_file_name) + ".");
  }

  const std::int16_t result = SortWithinMemory(interface, engine, old_db, new_file, *order);
  if (result != db::kSortDone) return unsorted(ResultMessage(result));
  db::FlushFile(engine, new_file);
  db::CloseFile(engine, new_file);
  db::CloseFile(engine, old_db.CharacterFile);
  if (engine.Files.SyncDirectoryOf(sorted.DatabaseName) != 0) {
    return unsorted(ResultMessage(db::kSortPageWriteFailed));
  }

  BuildIndexes(interface, engine, sorted);
  // The old records go only once the new indexes are in place; a copy that
  // cannot be removed leaves the marker, and the copy is offered at the
  // next open (it holds the same characters).
  if (copy.Discard()) {
    change.Done();
    // What a restore replaced is kept until a sort has gone through.
    characters::RemoveReplacedDataFiles(engine.Files, sorted.DatabaseName);
  }
  characters::CloseDatabase(engine, sorted);
  ClearWorkArea(interface.screen());
  interface.screen().PutCentred(12, ui::kYellow, ui::kBlack, ResultMessage(db::kSortDone));
  interface.Refresh();
}

}  // namespace sortx
