// One change to the files of a database that takes several steps, each of
// which must reach the disk before the database counts as settled: the
// renames of a rebuild, a sort, a restore, an import. The change marker
// (change_marker.h) is made durable when the change begins, before anything
// of it is written; SettleChange leaves the marker at "1" while any Change
// lives, and for good when one ends without Done, so that a change cut short
// by a failure, a kill or a power loss is rebuilt from the data file at the
// next open. The single-record changes of the character store (Add, Replace,
// Delete, then Flush) are changes of this kind too, of one step each.
#pragma once

#include "characters/database.h"
#include "db/engine.h"

namespace characters {

class Change {
 public:
  // Makes the marker durable (fatal when it cannot be written: nothing of
  // the change has been written then). `database` needs DatabaseName; its
  // files may be open or not.
  Change(db::Engine& engine, Database& database);
  // Without Done, the change counts as cut short: the marker stays.
  ~Change();
  Change(const Change&) = delete;
  Change& operator=(const Change&) = delete;

  // Every step of the change is synced and renamed into place: from now on
  // SettleChange may settle the database.
  void Done();
  // The change was wholly taken back, every file as it was before it: the
  // marker is set back to what it read when the change began.
  void Undone();

 private:
  db::Engine& engine_;
  Database& database_;
  bool was_marked_;
  bool ended_ = false;
};

}  // namespace characters
