/*
 * Writes new contents to a temporary file and renames it over the target once they are synced and
 * closed. Begin sets up the file and both names, Append advances written_, and Commit finishes; a
 * failed Append or rename ends in Discard, which can be called repeatedly.
 */
#include "os/replace_file.h"

#include "os/io_codes.h"

namespace os {

std::int16_t FileReplacement::Begin(const std::string& path) {
  Discard();
  const StatResult old = files_.Stat(path);
  // A failed Stat does not stop here, so a target that does not exist yet can be created.
  if (old.code == 0 && (old.info.kind != FileInfo::Kind::kRegular || !old.info.writable)) {
    return kAccessDenied;
  }
  ReplacementResult replacement = files_.CreateReplacement(path);
  if (replacement.code != 0) return replacement.code;
  file_ = std::move(replacement.file);
  temporary_ = std::move(replacement.temporary);
  target_ = std::move(replacement.target);
  written_ = 0;
  return 0;
}

std::int16_t FileReplacement::Append(std::span<const std::uint8_t> contents) {
  if (!file_) return kInvalidHandle;
  const IoResult written = file_->Write(written_, contents);
  written_ += static_cast<std::int64_t>(written.bytes);
  std::int16_t code = written.code;
  // A short write without an error code still counts as a failure.
  if (code == 0 && written.bytes != contents.size()) code = kDiskWriteError;
  if (code != 0) Discard();
  return code;
}

std::int16_t FileReplacement::Commit() {
  if (!file_) return kInvalidHandle;
  std::int16_t code = file_->Sync();
  const std::int16_t closed = file_->Close();
  file_.reset();
  // The file is closed even after a failed sync, and the earlier error is the one returned.
  if (code == 0) code = closed;
  if (code == 0) code = files_.Rename(temporary_, target_);
  if (code != 0) {
    Discard();
    return code;
  }
  // With the name cleared, the destructor's Discard has nothing to remove.
  temporary_.clear();
  return files_.SyncDirectoryOf(target_);
}

void FileReplacement::Discard() {
  if (file_) file_->Close();
  file_.reset();
  if (!temporary_.empty()) files_.Remove(temporary_);
  temporary_.clear();
}

std::int16_t ReplaceFile(FileSystem& files, const std::string& path,
                         std::span<const std::uint8_t> contents) {
  FileReplacement replacement(files);
  std::int16_t code = replacement.Begin(path);
  if (code == 0) code = replacement.Append(contents);
  if (code == 0) code = replacement.Commit();
  return code;
}

}  // namespace os
