/*
 * Swaps its own handler into the engine while it lives and puts the previous one back at the end,
 * so nested guards must end in reverse order. A guard that ends normally leaves its tracked files
 * in place.
 */
#include "characters/created_files_guard.h"

#include "db/page_stack.h"

namespace characters {

CreatedFilesGuard::CreatedFilesGuard(db::Engine& engine)
    : engine_(engine), previous_handler_(engine.FatalHandler) {
  engine_.FatalHandler = [this] {
    RemoveTracked();
    if (previous_handler_) previous_handler_();
  };
}

CreatedFilesGuard::~CreatedFilesGuard() { engine_.FatalHandler = previous_handler_; }

void CreatedFilesGuard::Track(db::DataFile& file, const std::string& name) {
  tracked_.push_back({&file, nullptr, name});
}

void CreatedFilesGuard::Track(db::IndexFile& index, const std::string& name) {
  tracked_.push_back({&index.File, &index, name});
}

void CreatedFilesGuard::Track(const std::string& name) {
  tracked_.push_back({nullptr, nullptr, name});
}

void CreatedFilesGuard::RemoveTracked() {
  for (Tracked& tracked : tracked_) {
    if (tracked.index) db::DropIndexPages(engine_, *tracked.index);
    // The handle is let go before the name is removed, since some systems refuse to delete an open
    // file.
    if (tracked.file) tracked.file->Handle.reset();
    engine_.Files.Remove(tracked.name);
    engine_.Files.SyncDirectoryOf(tracked.name);
  }
  tracked_.clear();
}

}  // namespace characters
