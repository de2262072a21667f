// Repairing the header of a data file whose records are readable but whose
// free chain cannot be right (OpenCheckedFile's kDamaged).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "db/engine.h"

namespace db {

// Copies record 0 of data file `name` to `backup_name` (replacing it
// atomically: a temporary file, synced, renamed, the directory synced), then
// rebuilds the free chain from the records: a record whose first four bytes
// are 0 is live, every other one is chained, in ascending order, and the
// header gets the chain's head and count (RootRef kept as read). The links
// are made durable before the header, so an interruption leaves the damaged
// header (and the same repair) in place. The file must be at least one
// record of `recSize` long with that record size in its header. Leaves the
// file closed; any I/O failure is fatal.
void RepairDataFileHeader(Engine& engine, const std::string& name, std::uint16_t recSize,
                          const std::string& backup_name);

// Tells a record slot that no writer ever stored (such as one of zero bytes
// left by an append cut short) from a record.
using UnusedSlot = std::function<bool(std::span<const std::uint8_t>)>;

// Rebuilds the free chain of the closed data file `name` from its records,
// as RepairDataFileHeader does but without a copy of the header: every
// record marked free, and every live one that `unused` (when given) calls
// unused, goes on the chain, in ascending order. Mends a chain that lost
// records (a delete or a reusing add cut short) and frees empty slots.
// Leaves the file closed; any I/O failure is fatal.
void RebuildFreeChain(Engine& engine, const std::string& name, std::uint16_t recSize,
                      const UnusedSlot& unused);

}  // namespace db
