/*
 * Reads the data directory from the configuration file in two layers: ReadConfiguredDirectory
 * records the outcome as a status, and ConfiguredDataDirectory turns that into success or an error
 * text. A missing file is a success with an empty directory.
 */
#include "cli/data_directory.h"

#include <utility>

#include "os/io_codes.h"
#include "os/text_line_reader.h"

namespace cli {

ConfiguredDirectory ReadConfiguredDirectory(os::FileSystem& files) {
  using Status = ConfiguredDirectory::Status;
  ConfiguredDirectory found;
  os::TextLineReader reader(files, kConfigurationFile, kMaxDataDirectory);
  if (!reader.is_open()) {
    found.code = reader.open_code();
    found.status = os::IsNotFound(found.code) ? Status::kNoFile : Status::kCannotOpen;
    return found;
  }
  if (reader.ReadLine(kMaxDataDirectory, found.directory) == os::TextLineReader::Result::kError) {
    // Drops whatever was read before the failure, so that a partial path is not taken for the
    // directory.
    found.directory.clear();
    found.code = os::kDiskReadError;
    found.status = Status::kReadError;
    return found;
  }
  found.status = Status::kRead;
  return found;
}

bool ConfiguredDataDirectory(os::FileSystem& files, std::string& directory, std::string& error) {
  using Status = ConfiguredDirectory::Status;
  ConfiguredDirectory found = ReadConfiguredDirectory(files);
  // Cleared before the switch, so a caller's old value does not survive a missing file or an
  // error.
  directory.clear();
  switch (found.status) {
    case Status::kNoFile:
      return true;
    case Status::kCannotOpen:
    case Status::kReadError:
      error = os::IoCodeText(found.code);
      return false;
    case Status::kRead:
      break;
  }
  // A NUL would cut the path short wherever it is used as a C string.
  if (found.directory.find('\0') != std::string::npos) {
    error = "its first line holds a NUL";
    return false;
  }
  directory = std::move(found.directory);
  return true;
}

}  // namespace cli
