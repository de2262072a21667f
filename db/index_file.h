// B-tree index files: (key, record number) pairs in a B-tree of order 13
// (pages of 13 to 26 items, the root 1 to 26), kept in a record file whose
// records are the pages (page layout in index_page.h). Record 0 is the data
// file header (data_file.h) with RecSize = 26 * (KeyLen + 9) + 5 and RootRef
// the root page (0: empty index); its free chain holds the free pages. The
// file stores neither the key length nor the duplicate rule: the creator's
// and opener's arguments give them.
//
// Every item, in inner pages as in leaves, carries a record number, so each
// pair is stored once. An index either forbids equal keys or allows them, in
// which case equal keys are ordered by record number. Pages are cached in
// the engine's page stack (page_stack.h).
//
// Key arguments are cut to the index's key length in the caller's variable.
// Ordinary outcomes (not found, already present, end of index, cannot open)
// only clear OK; every other failure takes the fatal path.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/data_file.h"
#include "db/engine.h"

namespace db {

// Steps the position path can hold: more than any tree whose pages fit in a
// file with 32-bit page numbers can need.
inline constexpr int kMaxPathDepth = 12;

struct PathStep {
  std::int32_t page = 0;
  // The item whose ChildRef leads to the next step (0: LeftChild); in the
  // last step, the current item.
  std::int32_t item = 0;
};

// An open index, owned by the caller. The page stack knows its pages by the
// identity of this object, so it can be neither copied nor moved. Closed
// until MakeIndex or a successful OpenIndex, open until CloseIndex. An
// object destroyed while open loses the pages it had not flushed.
struct IndexFile {
  IndexFile() = default;
  ~IndexFile();
  IndexFile(const IndexFile&) = delete;
  IndexFile& operator=(const IndexFile&) = delete;

  DataFile File;
  bool AllowDuplicates = false;
  std::uint8_t KeyLen = 0;
  std::int32_t Root = 0;                           // 0: empty
  std::int32_t Depth = 0;                          // valid steps in Path; 0: no current position
  std::array<PathStep, kMaxPathDepth + 1> Path{};  // Path[1] is the root
  Engine* CachingEngine = nullptr;                 // whose page stack caches its pages
  // True from the start of an AddKey or DeleteKey to its end: an index whose
  // change was cut short by the fatal path is closed without a write.
  bool Changing = false;
};

// Creates the index file (emptying an existing one) with OK = true and an
// empty tree, durable as `durability` says (data_file.h). A file that cannot
// be created and a key length over 30 (1002) are fatal.
void MakeIndex(Engine& engine, IndexFile& index, const std::string& name, std::uint8_t keyLen,
               bool allowDuplicates, NewFileDurability durability = NewFileDurability::kAtOnce);

// Opens an existing index. Cannot open: OK = false, DbErrorCode = the I/O
// code, no message. Otherwise DbErrorCode = 0 and OK = true; key length
// over 30 (1002), a page size other than the key length's (1004) or a
// damaged header (1006) is fatal.
void OpenIndex(Engine& engine, IndexFile& index, const std::string& name, std::uint8_t keyLen,
               bool allowDuplicates);

// As OpenIndex, but what the open finds is returned instead of ending the
// program. Besides the header, every page is read and checked (key order,
// page fill, equal leaf depth, each page in the tree or on the free chain
// once). A file shorter than its header, of another page size or failing a
// check is kDamaged (an index can always be built again from its data
// file); only kSound leaves the index open, otherwise it is closed again
// without a write. A read that fails is still fatal. With Access::kReadOnly
// the index is opened for reading only (searches work, changes are fatal).
FileCheck OpenCheckedIndex(Engine& engine, IndexFile& index, const std::string& name,
                           std::uint8_t keyLen, bool allowDuplicates,
                           Access access = Access::kReadWrite);

// Writes back its cached pages and the header, then closes the file. Does nothing for a closed
// index. An index whose file is not trusted or is read-only, or whose last change was cut short,
// is closed without a write: its cached pages are dropped.
void CloseIndex(Engine& engine, IndexFile& index);
// Writes back its cached pages and the header, then makes the file durable.
// The pages stay in the page stack, clean, for the changes that follow.
void FlushIndex(Engine& engine, IndexFile& index);
// Writes back its cached pages and the header without waiting for the disk;
// the pages stay cached as with FlushIndex.
void WriteBackIndex(Engine& engine, IndexFile& index);

// Inserts (key, recNo). OK = false, index unchanged, when an equal entry is
// there (the key alone without duplicates). Clears the position.
void AddKey(Engine& engine, IndexFile& index, std::int32_t recNo, std::string& key);

// Removes the entry equal to (key, recNo) (the key alone decides without
// duplicates) and returns its record number in `recNo`. OK = false when
// there is none. Clears the position.
void DeleteKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key);

// Exact search; with duplicates the entry with the smallest record number.
// OK = true when found, with the position on it. With duplicates and no
// match, `key` and `recNo` hold the next entry (if any) all the same.
void FindKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key);

// The first entry at or after `key` (with duplicates the first equal one):
// its key and record number. OK = false when there is none.
void SearchKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key);

// The entry after the position (the first one without a position). At the
// end: OK = false, outputs unchanged, position cleared.
void NextKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key);

// The entry before the position (the last one without a position). Before
// the first: OK = false, outputs unchanged, position cleared.
void PrevKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key);

inline void ResetKeyPosition(IndexFile& index) { index.Depth = 0; }

// Cuts `key` to the index's key length.
void ClipKey(const IndexFile& index, std::string& key);

// Orders (key_a, rec_a) against (key_b, rec_b) by the index's rule: <0, 0, >0.
int CompareEntry(const IndexFile& index, std::string_view key_a, std::int32_t rec_a,
                 std::string_view key_b, std::int32_t rec_b);

}  // namespace db
