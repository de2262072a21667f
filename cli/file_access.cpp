/*
 * Opens files for reading and turns the codes of a failure into message text, with ReadWholeFile
 * building on OpenToRead.
 */
#include "cli/file_access.h"

#include "os/io_codes.h"

namespace cli {

std::unique_ptr<os::File> OpenToRead(os::FileSystem& files, const std::string& name,
                                     std::string& error) {
  os::OpenResult opened = files.OpenForReading(name);
  if (!opened.file) error = os::IoCodeText(opened.code);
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
  // A read that ends short without a code counts as a failure too, since bytes already has the
  // full size and its tail would not come from the file.
  if (read.code != 0 || read.bytes != bytes.size()) {
    error = os::IoCodeText(read.code != 0 ? read.code : os::kDiskReadError);
    return false;
  }
  file->Close();
  return true;
}

}  // namespace cli
