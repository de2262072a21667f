#include "os/replace_file.h"

#include "os/io_codes.h"

namespace os {
namespace {

std::int16_t WriteAndClose(File& file, std::span<const std::uint8_t> contents) {
  const IoResult written = file.Write(0, contents);
  std::int16_t code = written.code;
  if (code == 0 && written.bytes != contents.size()) code = kDiskWriteError;
  if (code == 0) code = file.Sync();
  const std::int16_t closed = file.Close();
  return code != 0 ? code : closed;
}

}  // namespace

std::int16_t ReplaceFile(FileSystem& files, const std::string& path,
                         std::span<const std::uint8_t> contents) {
  const StatResult old = files.Stat(path);
  if (old.code == 0 && (old.info.kind != FileInfo::Kind::kRegular || !old.info.writable)) {
    return kAccessDenied;
  }
  ReplacementResult replacement = files.CreateReplacement(path);
  if (replacement.code != 0) return replacement.code;
  std::int16_t code = WriteAndClose(*replacement.file, contents);
  if (code == 0) code = files.Rename(replacement.temporary, replacement.target);
  if (code != 0) {
    files.Remove(replacement.temporary);
    return code;
  }
  return files.SyncDirectoryOf(replacement.target);
}

}  // namespace os
