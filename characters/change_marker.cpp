#include "characters/change_marker.h"

#include <array>

#include "db/error_codes.h"
#include "db/fatal_error.h"
#include "db/index_file.h"
#include "os/file_names.h"

namespace characters {
namespace {

constexpr std::uint8_t kChanging = '1';
constexpr std::uint8_t kSettled = '0';

[[noreturn]] void FailOnMarker(db::Engine& engine, std::int16_t code, const std::string& name) {
  engine.DbErrorCode = code;
  db::FatalError(engine, 0, name);
}

// Writes the marker's one byte; `durable` waits until it is on the disk.
std::int16_t WriteMarker(os::FileSystem& files, const std::string& name, std::uint8_t state,
                         bool durable) {
  os::OpenResult opened = files.Open(name);
  bool created = false;
  if (!opened.file) {
    opened = files.Create(name);
    if (!opened.file) return opened.code;
    created = true;
  }
  const std::array<std::uint8_t, 1> byte = {state};
  const os::IoResult written = opened.file->Write(0, byte);
  std::int16_t code = written.code != 0    ? written.code
                      : written.bytes == 1 ? 0
                                           : db::kDiskWriteError;
  if (code == 0 && durable) code = opened.file->Sync();
  const std::int16_t closed = opened.file->Close();
  if (code == 0) code = closed;
  if (code == 0 && durable && created) code = files.SyncDirectoryOf(name);
  return code;
}

bool Writable(const db::DataFile& file) { return file.IsOpen() && file.Trusted && !file.ReadOnly; }

// True when the data file and the four indexes are open for writing and no
// failure or cut-short key change has left one of them untrusted. (A
// read-only database found marked keeps its "1" until it can be rebuilt.)
bool FilesSound(Database& database) {
  if (!Writable(database.CharacterFile)) return false;
  for (int k = 0; k < kIndexCount; ++k) {
    const db::IndexFile& index = database.Index(k);
    if (!Writable(index.File) || index.Changing) return false;
  }
  return true;
}

}  // namespace

std::string ChangeMarkerName(std::string_view database_name) {
  return os::PathWithoutExtension(database_name) + ".CHG";
}

bool ChangeMarkerFound(os::FileSystem& files, std::string_view database_name) {
  os::OpenResult opened = files.Open(ChangeMarkerName(database_name));
  if (!opened.file) return false;
  std::array<std::uint8_t, 1> byte = {kSettled};
  opened.file->Read(0, byte);
  opened.file->Close();
  return byte[0] == kChanging;
}

std::int16_t MakeSettledMarker(os::FileSystem& files, std::string_view database_name) {
  return WriteMarker(files, ChangeMarkerName(database_name), kSettled, false);
}

void MarkChangeBegun(db::Engine& engine, Database& database) {
  database.ChangeInProgress = true;
  if (database.ChangeMarked) return;
  const std::string name = ChangeMarkerName(database.DatabaseName);
  const std::int16_t code = WriteMarker(engine.Files, name, kChanging, true);
  if (code != 0) FailOnMarker(engine, code, name);
  database.ChangeMarked = true;
}

void MarkChangeWhole(Database& database) { database.ChangeInProgress = false; }

std::int16_t ClearChangeMarker(db::Engine& engine, Database& database) {
  database.ChangeMarked = false;
  return WriteMarker(engine.Files, ChangeMarkerName(database.DatabaseName), kSettled, false);
}

void SettleChange(db::Engine& engine, Database& database) {
  if (!database.ChangeMarked || database.ChangeInProgress || database.OpenChanges > 0 ||
      !FilesSound(database)) {
    return;
  }
  // The "0" waits for every file: the index pages of every change since the
  // "1" were only written, never synced.
  db::FlushFile(engine, database.CharacterFile);
  for (int k = 0; k < kIndexCount; ++k) db::FlushIndex(engine, database.Index(k));
  // Not waited for: a settled mark lost to a power loss costs one rebuild.
  database.SettleError = ClearChangeMarker(engine, database);
}

}  // namespace characters
