#include "sortx/sort_copy.h"

#include "characters/interrupted_sort.h"
#include "db/external_sort.h"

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

SortCopy::~SortCopy() { engine_.FatalHandler = previous_handler_; }

bool SortCopy::MoveAside() {
  db::FileSystem& files = engine_.files;
  if (files.Rename(data_file_name_, copy_name_) != 0) return false;
  moved_aside_ = true;
  if (files.SyncDirectoryOf(copy_name_) == 0) return true;
  Restore();
  return false;
}

bool SortCopy::Restore() {
  db::FileSystem& files = engine_.files;
  old_file_.handle.reset();
  new_file_.handle.reset();
  files.Remove(std::string(db::kSortWorkFileName));
  if (new_file_begun_) files.Remove(data_file_name_);
  new_file_begun_ = false;
  if (files.Rename(copy_name_, data_file_name_) != 0) return false;
  moved_aside_ = false;
  return files.SyncDirectoryOf(data_file_name_) == 0;
}

void SortCopy::Discard() {
  engine_.files.Remove(copy_name_);
  engine_.files.SyncDirectoryOf(copy_name_);
  moved_aside_ = false;
  new_file_begun_ = false;
}

}  // namespace sortx
