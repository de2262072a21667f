// Keeps the old records of a data file safe while a sort writes it anew.
// The data file is renamed to its sort copy (<name>.@@@) and read from
// there; the new data file is written under exactly the old name (never a
// file whose name differs only in case) with the old file's permissions.
// Until the new file and its indexes are complete and durable the copy is
// the only whole set of records, so every failure on the way (an ordinary
// one through Restore, a fatal engine error through the fatal handler this
// object installs) renames the copy back over the new file. The copy is
// deleted only by Discard.
#pragma once

#include <functional>
#include <string>

#include "db/data_file.h"
#include "db/engine.h"

namespace sortx {

class SortCopy {
 public:
  // `old_file` will be opened on the copy, `new_file` created as the data
  // file `data_file_name` (its name exactly as on the disk); both are owned
  // by the caller and outlive this.
  SortCopy(db::Engine& engine, const std::string& data_file_name, db::DataFile& old_file,
           db::DataFile& new_file);
  // Puts the fatal handler that was installed before back.
  ~SortCopy();
  SortCopy(const SortCopy&) = delete;
  SortCopy& operator=(const SortCopy&) = delete;

  const std::string& copy_name() const { return copy_name_; }

  // Renames the data file to the copy and makes the rename durable. False,
  // with the data file where it was, when that cannot be done.
  bool MoveAside();
  // Creates the new data file, empty, under the data file's exact name.
  // False when it cannot be made.
  bool BeginNewFile();
  // Drops both files without writing to them (the disk may be full),
  // removes the sort's work file, and renames the copy back over the new
  // data file, durably. True when the copy is the data file again; false
  // leaves the copy where it is.
  bool Restore();
  // The new data file and its indexes are complete and durable: deletes the
  // copy durably and ends the watch. False when the copy is still there.
  bool Discard();

 private:
  db::Engine& engine_;
  std::string data_file_name_;
  std::string copy_name_;
  db::DataFile& old_file_;
  db::DataFile& new_file_;
  std::function<void()> previous_handler_;
  bool moved_aside_ = false;
};

}  // namespace sortx
