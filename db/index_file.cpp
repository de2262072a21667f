/*
 * Creates, opens, flushes and closes index files, and provides the page search and key comparison
 * that tree operations share. Creating or opening first resets the index object, and its key
 * length, duplicate rule and root are filled in once the file has been accepted. OpenCheckedIndex
 * also runs the whole file through CheckIndexFile and returns damage as a result. On closing, the
 * state of the file and the Changing flag decide whether cached pages are written or dropped.
 */
#include "db/index_file.h"

#include <algorithm>
#include <cstring>

#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/index_checker.h"
#include "db/page_search.h"
#include "db/page_stack.h"

namespace db {
namespace {

// Empties `index` for a new file, dropping pages a previous use left cached.
void ResetIndex(Engine& engine, IndexFile& index) {
  // The earlier use may have cached pages in another engine, so both are cleared, before the file
  // they belong to is replaced.
  if (index.CachingEngine) DropIndexPages(*index.CachingEngine, index);
  DropIndexPages(engine, index);
  index.File = DataFile{};
  index.AllowDuplicates = false;
  index.KeyLen = 0;
  index.Root = 0;
  index.Depth = 0;
  index.Path = {};
  index.CachingEngine = &engine;
  index.Changing = false;
}

// Every page of the just opened index, read straight from its file.
std::vector<std::uint8_t> ReadWholeFile(Engine& engine, DataFile& file) {
  const std::int64_t length = file.Handle->Size();
  if (length < 0) FailWith(engine, kDiskReadError, file, 0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  const os::IoResult read = file.Handle->Read(0, bytes);
  engine.DbErrorCode = read.code;
  // A short read without an error code is turned into a read error, or the missing end would be
  // checked as zero bytes.
  if (read.code == 0 && read.bytes != bytes.size()) engine.DbErrorCode = kDiskReadError;
  CheckError(engine, file, 0);
  return bytes;
}

// Gives the index up without flushing it, for a file that must not be written.
void DropIndex(Engine& engine, IndexFile& index) {
  DropIndexPages(engine, index);
  DropFile(index.File);
  index.Root = 0;
  index.Depth = 0;
  index.Changing = false;
}

}  // namespace

// The engine that last cached pages must still exist at this point. Changes not flushed before are
// lost.
IndexFile::~IndexFile() {
  if (CachingEngine) DropIndexPages(*CachingEngine, *this);
}

// Binary search over items 1 to Count. On a miss the third value is the last item below the key,
// or 0 when there is none, which also selects the child to descend into.
PageSearch SearchPage(const IndexFile& index, const IndexPage& page, std::string_view key,
                      std::int32_t recNo) {
  int left = 1;
  int right = page.Count;
  int middle = 0;
  while (left <= right) {
    middle = (left + right) / 2;
    const IndexItem& item = page.Items[middle];
    const int order = CompareEntry(index, key, recNo, item.Key(), item.RecRef);
    // On a match both bounds step past `middle`, which leaves them two apart instead of one. Among
    // A, C, E a search for C ends with left 3 and right 1, so it is found at 2; D ends with 3 and
    // 2, a miss after item 2.
    if (order <= 0) right = middle - 1;
    if (order >= 0) left = middle + 1;
  }
  return {left - right > 1, middle, right};
}

void RequireOpenIndex(Engine& engine, const IndexFile& index) {
  if (!index.File.IsOpen()) FailWith(engine, kFileNotOpen, index.File, 0);
}

void PushStep(Engine& engine, IndexFile& index, std::int32_t page, std::int32_t item) {
  if (index.Depth >= kMaxPathDepth) ReportDamage(engine, index.File, page);
  // Raised before storing, so steps occupy 1 to kMaxPathDepth and a depth of 0 means no path.
  ++index.Depth;
  index.Path[index.Depth] = {page, item};
}

// Changes the caller's string, so that it compares in the form in which keys are stored.
void ClipKey(const IndexFile& index, std::string& key) {
  if (key.size() > index.KeyLen) key.resize(index.KeyLen);
}

int CompareEntry(const IndexFile& index, std::string_view key_a, std::int32_t rec_a,
                 std::string_view key_b, std::int32_t rec_b) {
  return CompareEntries(key_a, rec_a, key_b, rec_b, index.AllowDuplicates);
}

void MakeIndex(Engine& engine, IndexFile& index, const std::string& name, std::uint8_t keyLen,
               bool allowDuplicates, NewFileDurability durability) {
  ResetIndex(engine, index);
  RoutineScope routine(engine, "MakeIndex");
  engine.DbErrorCode = CreateRecordFile(engine, index.File, name);
  // Takes precedence over the result of creating the file; the one check below handles both.
  if (keyLen > MaxKeyLen) engine.DbErrorCode = kKeyTooLong;
  CheckError(engine, index.File, 0);
  InitializeNewFile(engine, index.File, static_cast<std::uint16_t>(PageRecordSize(keyLen)),
                    durability);
  engine.OK = true;
  index.AllowDuplicates = allowDuplicates;
  index.KeyLen = keyLen;
}

void OpenIndex(Engine& engine, IndexFile& index, const std::string& name, std::uint8_t keyLen,
               bool allowDuplicates) {
  ResetIndex(engine, index);
  RoutineScope routine(engine, "OpenIndex");
  engine.DbErrorCode = OpenRecordFile(engine, index.File, name);
  // A file that cannot be opened is an ordinary outcome here: the caller sees OK as false and an
  // index without a handle.
  if (engine.DbErrorCode != 0) {
    index.File.Handle.reset();
    engine.OK = false;
    return;
  }
  engine.OK = true;
  if (keyLen > MaxKeyLen) FailWith(engine, kKeyTooLong, index.File, 0);
  ReadHeader(engine, index.File, static_cast<std::uint16_t>(PageRecordSize(keyLen)),
             kIndexPageSizeDiffers, true);
  index.AllowDuplicates = allowDuplicates;
  index.KeyLen = keyLen;
  index.Root = index.File.RootRef;
}

FileCheck OpenCheckedIndex(Engine& engine, IndexFile& index, const std::string& name,
                           std::uint8_t keyLen, bool allowDuplicates, Access access) {
  ResetIndex(engine, index);
  RoutineScope routine(engine, "OpenIndex");
  engine.DbErrorCode = OpenRecordFile(engine, index.File, name, access);
  if (engine.DbErrorCode != 0) {
    index.File.Handle.reset();
    engine.OK = false;
    return FileCheck::kCannotOpen;
  }
  if (keyLen > MaxKeyLen) FailWith(engine, kKeyTooLong, index.File, 0);
  const std::uint16_t page_size = static_cast<std::uint16_t>(PageRecordSize(keyLen));
  // The header comes first, so the whole file is read into memory only when its page size and
  // fields hold up.
  bool sound = CheckHeader(engine, index.File, page_size, true).result == FileCheck::kSound;
  if (sound) {
    sound =
        CheckIndexFile(ReadWholeFile(engine, index.File), keyLen, allowDuplicates).error.empty();
  }
  engine.OK = sound;
  if (!sound) {
    // Nothing of a rejected file stays behind: its pages, handle and root go.
    DropIndex(engine, index);
    return FileCheck::kDamaged;
  }
  index.AllowDuplicates = allowDuplicates;
  index.KeyLen = keyLen;
  index.Root = index.File.RootRef;
  return FileCheck::kSound;
}

void CloseIndex(Engine& engine, IndexFile& index) {
  RoutineScope routine(engine, "CloseIndex");
  if (!index.File.IsOpen()) return;
  // In these cases cached changes are discarded, among them those of an update that did not
  // finish.
  if (!index.File.Trusted || index.File.ReadOnly || index.Changing) {
    DropIndex(engine, index);
    return;
  }
  // The pages are written while the file is still open.
  FlushPageStack(engine, index);
  CloseFile(engine, index.File);
}

void FlushIndex(Engine& engine, IndexFile& index) {
  RoutineScope routine(engine, "FlushIndex");
  WriteBackPages(engine, index);
  FlushFile(engine, index.File);
}

void WriteBackIndex(Engine& engine, IndexFile& index) {
  RoutineScope routine(engine, "WriteBackIndex");
  WriteBackPages(engine, index);
  WriteBackFile(engine, index.File);
}

}  // namespace db
