#include "print/print_file_writer.h"

#include <span>

#include "db/error_codes.h"

namespace print {
namespace {

std::string TemporaryNameFor(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name_start) + "." + path.substr(name_start) + ".$$$";
}

// The file at `path` may be replaced: there is none, or it is a regular file
// that opens for writing. Opening it writes nothing.
std::int16_t CheckReplaceable(db::FileSystem& files, const std::string& path) {
  db::OpenResult existing = files.Open(path);
  if (existing.code == db::kFileNotFound) return 0;
  if (existing.code != 0) return existing.code;
  return existing.file->Close();
}

std::int16_t WriteDurably(db::File& file, std::string_view text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  const db::IoResult written = file.Write(0, bytes);
  if (written.code != 0) return written.code;
  if (written.bytes != bytes.size()) return db::kDiskWriteError;
  return file.Sync();
}

}  // namespace

std::string PrintFileFailure::Describe() const {
  const std::string_view reason = db::ErrorText(code);
  return "Cannot write " + path + ": " +
         (reason.empty() ? "I/O error " + std::to_string(code) : std::string(reason));
}

// The shared atomic-replace helper of the file layer will take this over;
// until then the steps are spelled out here.
std::optional<PrintFileFailure> ReplacePrintFile(db::FileSystem& files, const std::string& path,
                                                 std::string_view text) {
  const auto failure = [&](std::int16_t code) { return PrintFileFailure{path, code}; };
  if (const std::int16_t code = CheckReplaceable(files, path); code != 0) return failure(code);

  const std::string temporary = TemporaryNameFor(path);
  db::OpenResult created = files.Create(temporary);
  if (created.code != 0) return failure(created.code);
  std::int16_t code = WriteDurably(*created.file, text);
  const std::int16_t closed = created.file->Close();
  if (code == 0) code = closed;
  if (code == 0) code = files.Rename(temporary, path);
  if (code != 0) {
    files.Remove(temporary);
    return failure(code);
  }
  if (const std::int16_t synced = files.SyncDirectoryOf(path); synced != 0) return failure(synced);
  return std::nullopt;
}

}  // namespace print
