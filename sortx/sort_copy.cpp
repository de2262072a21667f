/*
 * Keeps the old data file under the copy name while a new one is written, and can put it back. The
 * moved_aside_ flag records whether there is a copy to restore, and the engine's fatal handler
 * consults it, so a fatal error during the sort also brings the old file back.
 */
#include "sortx/sort_copy.h"

#include "characters/sort_copy_restore.h"
#include "db/external_sort.h"
#include "os/exact_name.h"

namespace sortx {

SortCopy::SortCopy(db::Engine& engine, const std::string& data_file_name, db::DataFile& old_file,
                   db::DataFile& new_file)
    : engine_(engine),
      data_file_name_(data_file_name),
      copy_name_(characters::SortCopyNameFor(data_file_name)),
      old_file_(old_file),
      new_file_(new_file),
      previous_handler_(engine.FatalHandler) {
  engine_.FatalHandler = [this] {
    if (moved_aside_) Restore();
    if (previous_handler_) previous_handler_();
  };
}

// The installed handler captures this object, so it must not outlive it.
SortCopy::~SortCopy() { engine_.FatalHandler = previous_handler_; }

bool SortCopy::MoveAside() {
  os::FileSystem& files = engine_.Files;
  if (files.Rename(data_file_name_, copy_name_) != 0) return false;
  moved_aside_ = true;
  if (files.SyncDirectoryOf(copy_name_) == 0) return true;
  // The rename worked but could not be made durable, so it is undone.
  Restore();
  return false;
}

bool SortCopy::BeginNewFile() {
  os::OpenResult created = engine_.Files.CreateNew(data_file_name_, copy_name_);
  if (!created.file) return false;
  return created.file->Close() == 0;
}

bool SortCopy::Restore() {
  os::FileSystem& files = engine_.Files;
  old_file_.Handle.reset();
  new_file_.Handle.reset();
  files.Remove(std::string(db::kSortWorkFileName));
  // The rename goes over a file of exactly the data file's name, so that it
  // never lands on another whose name differs only in case.
  if (!os::ExistsExactly(files, data_file_name_)) BeginNewFile();
  if (files.Rename(copy_name_, data_file_name_) != 0) return false;
  // Cleared before the sync result is known, so the fatal handler does not try a second restore.
  moved_aside_ = false;
  return files.SyncDirectoryOf(data_file_name_) == 0;
}

bool SortCopy::Discard() {
  os::FileSystem& files = engine_.Files;
  if (files.Remove(copy_name_) != 0 || files.SyncDirectoryOf(copy_name_) != 0) return false;
  moved_aside_ = false;
  return true;
}

}  // namespace sortx
