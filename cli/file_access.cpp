#include "cli/file_access.h"

#include "os/io_codes.h"

namespace cli {

std::string IoCodeText(std::int16_t code) {
  switch (code) {
    case os::kFileNotFound:
      return "file not found";
    case os::kPathNotFound:
      return "path not found";
    case os::kAccessDenied:
      return "access denied (or not a regular file)";
    case os::kTooManyOpenFiles:
      return "too many open files";
    case os::kDiskReadError:
      return "read error";
    case os::kDiskWriteError:
      return "write error (is the disk full?)";
    default:
      return "I/O error " + std::to_string(code);
  }
}

std::unique_ptr<os::File> OpenToRead(os::FileSystem& files, const std::string& name,
                                     std::string& error) {
  os::OpenResult opened = files.OpenForReading(name);
  if (!opened.file) error = IoCodeText(opened.code);
  return std::move(opened.file);
}

bool ReadWholeFile(os::FileSystem& files, const std::string& name, std::vector<std::uint8_t>& bytes,
                   std::string& error) {
  const std::unique_ptr<os::File> file = OpenToRead(files, name, error);
  if (!file) return false;
  const std::int64_t size = file->Size();
  if (size < 0) {
    error = "its size cannot be read";
    return false;
  }
  bytes.resize(static_cast<std::size_t>(size));
  const os::IoResult read = file->Read(0, bytes);
  if (read.code != 0 || read.bytes != bytes.size()) {
    error = IoCodeText(read.code != 0 ? read.code : os::kDiskReadError);
    return false;
  }
  file->Close();
  return true;
}

}  // namespace cli
