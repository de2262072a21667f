// Removes the files that an opening has created when a fatal engine error
// ends the program before the opening is complete, so that a database is
// never left half made. While a guard lives, the engine's FatalHandler first
// drops and deletes the tracked files (without writing to them: the disk may
// be full) and then runs the handler that was installed before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/data_file.h"
#include "db/engine.h"
#include "db/index_file.h"

namespace characters {

class CreatedFilesGuard {
 public:
  explicit CreatedFilesGuard(db::Engine& engine);
  ~CreatedFilesGuard();
  CreatedFilesGuard(const CreatedFilesGuard&) = delete;
  CreatedFilesGuard& operator=(const CreatedFilesGuard&) = delete;

  // `file` is about to be created under `name`, which did not exist.
  void Track(db::DataFile& file, const std::string& name);
  void Track(db::IndexFile& index, const std::string& name);
  // A file made outside the engine under `name`, which did not exist.
  void Track(const std::string& name);

 private:
  void RemoveTracked();

  struct Tracked {
    db::DataFile* file;    // null for a file made outside the engine
    db::IndexFile* index;  // set for an index file
    std::string name;
  };
  db::Engine& engine_;
  std::function<void()> previous_handler_;
  std::vector<Tracked> tracked_;
};

}  // namespace characters
