#include "characters/change.h"

#include "characters/change_marker.h"

namespace characters {

Change::Change(db::Engine& engine, Database& database)
    : engine_(engine), database_(database), was_marked_(database.change_marked) {
  const bool store_change = database.change_in_progress;
  MarkChangeBegun(engine, database);
  database.change_in_progress = store_change;
  ++database.open_changes;
}

void Change::Done() {
  if (ended_) return;
  ended_ = true;
  --database_.open_changes;
}

void Change::Undone() {
  Done();
  if (!was_marked_) ClearChangeMarker(engine_, database_);
}

Change::~Change() {
  if (ended_) return;
  --database_.open_changes;
  database_.change_in_progress = true;
}

}  // namespace characters
