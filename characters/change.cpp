/*
 * Holds the marker up through the OpenChanges count, which lets several changes overlap.
 */
#include "characters/change.h"

#include "characters/change_marker.h"

namespace characters {

Change::Change(db::Engine& engine, Database& database)
    : engine_(engine), database_(database), was_marked_(database.ChangeMarked) {
  // ChangeInProgress belongs to the store's own changes, so the value MarkChangeBegun overwrites
  // is put back.
  const bool store_change = database.ChangeInProgress;
  MarkChangeBegun(engine, database);
  database.ChangeInProgress = store_change;
  ++database.OpenChanges;
}

void Change::Done() {
  if (ended_) return;
  ended_ = true;
  --database_.OpenChanges;
}

void Change::Undone() {
  Done();
  // A marker raised earlier still covers index pages not yet synced.
  if (!was_marked_) ClearChangeMarker(engine_, database_);
}

Change::~Change() {
  if (ended_) return;
  --database_.OpenChanges;
  database_.ChangeInProgress = true;
}

}  // namespace characters
