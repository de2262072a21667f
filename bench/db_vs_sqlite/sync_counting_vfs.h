// A SQLite VFS that wraps the default one and counts the syncs it asks for:
// every xSync of a file, and every delete that asks for its directory to
// be synced, so that the benchmark can print SQLite's syncs per operation
// beside ours.
#pragma once

#include <cstdint>

namespace bench {

// The name to open databases with (sqlite3_open_v2's zVfs). Registers the
// VFS the first time it is called.
const char* SyncCountingVfsName();

// Syncs through the VFS so far, over every database opened with it.
std::int64_t SqliteSyncs();

}  // namespace bench
