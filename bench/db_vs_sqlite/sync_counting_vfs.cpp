/*
 * Puts a thin layer between SQLite and its default VFS that counts syncs and passes every call on.
 * Registration copies the default VFS and replaces its open and delete; the replaced open gives
 * each file a method table whose entries call the same method on the default VFS's handle. That
 * handle lies in the same block of memory as ours, so SQLite allocates and frees both together.
 * The counter is one for the whole process.
 */
#include "bench/db_vs_sqlite/sync_counting_vfs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace bench {
namespace {

// Nothing sets this back to zero, so the syncs of one operation are the difference between two
// readings.
std::int64_t syncs = 0;
// Null until the first call of SyncCountingVfsName, which uses it to tell whether the VFS is
// registered.
sqlite3_vfs* inner_vfs = nullptr;
// Static because SQLite keeps a pointer to a registered VFS instead of copying it.
sqlite3_vfs counting_vfs;

// Our file handle, with the default VFS's own handle right behind it.
struct CountingFile {
  // Must stay the first member: SQLite knows the handle as a sqlite3_file*, and Inner casts that
  // pointer back to CountingFile.
  sqlite3_file base;
  sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<CountingFile*>(file)->inner; }

// Here and in the methods below, the inner method must be given the inner handle, not f, because
// it expects its own file structure behind the pointer.
int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  return Inner(f)->pMethods->xRead(Inner(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  return Inner(f)->pMethods->xWrite(Inner(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  // Counted before the call, so a sync that fails counts too.
  ++syncs;
  return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int remove) {
  return Inner(f)->pMethods->xShmUnmap(Inner(f), remove);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Inner(f)->pMethods->xFetch(Inner(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Inner(f)->pMethods->xUnfetch(Inner(f), offset, page);
}

// The default VFS's files are of version 3; ours forward every method.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* counting = reinterpret_cast<CountingFile*>(file);
  // counting + 1 is the first byte after our own structure, where szOsFile has reserved room for
  // the inner handle. This must be set before xOpen, which fills that handle in.
  counting->inner = reinterpret_cast<sqlite3_file*>(counting + 1);
  const int code = inner_vfs->xOpen(inner_vfs, name, counting->inner, flags, out_flags);
  // A file the default VFS did not open has no methods, and neither has ours:
  // SQLite then closes neither.
  counting->base.pMethods = counting->inner->pMethods ? &kMethods : nullptr;
  return code;
}

int Delete(sqlite3_vfs*, const char* name, int sync_directory) {
  // A delete that does not ask for the directory sync is passed on uncounted.
  if (sync_directory) ++syncs;
  return inner_vfs->xDelete(inner_vfs, name, sync_directory);
}

}  // namespace

const char* SyncCountingVfsName() {
  if (!inner_vfs) {
    inner_vfs = sqlite3_vfs_find(nullptr);
    if (!inner_vfs) throw std::runtime_error("SQLite has no default VFS");
    // The copy brings along the default VFS's other functions and its private data, so everything
    // but open and delete runs as before.
    counting_vfs = *inner_vfs;
    counting_vfs.zName = "sync-counting";
    // SQLite allocates this many bytes for each file. With 8-byte pointers ours takes 16, so the
    // inner handle starts at offset 16 and has its full size after that.
    counting_vfs.szOsFile = static_cast<int>(sizeof(CountingFile)) + inner_vfs->szOsFile;
    counting_vfs.xOpen = Open;
    counting_vfs.xDelete = Delete;
    counting_vfs.pNext = nullptr;
    // The 0 registers it without making it the default, so only connections that ask for it by
    // name are counted.
    if (sqlite3_vfs_register(&counting_vfs, 0) != SQLITE_OK) {
      throw std::runtime_error("cannot register the sync-counting VFS");
    }
  }
  return counting_vfs.zName;
}

std::int64_t SqliteSyncs() { return syncs; }

}  // namespace bench
