#include "cli/data_directory.h"

#include <array>

#include "cli/file_access.h"
#include "os/io_codes.h"

namespace cli {

bool ConfiguredDataDirectory(os::FileSystem& files, std::string& directory, std::string& error) {
  directory.clear();
  os::OpenResult opened = files.OpenForReading(kConfigurationFile);
  if (os::IsNotFound(opened.code)) return true;
  if (!opened.file) {
    error = os::IoCodeText(opened.code);
    return false;
  }
  std::array<std::uint8_t, kMaxDataDirectory> bytes{};
  const os::IoResult read = opened.file->Read(0, bytes);
  opened.file->Close();
  if (read.code != 0) {
    error = os::IoCodeText(read.code);
    return false;
  }
  for (std::size_t i = 0; i < read.bytes && bytes[i] != '\n' && bytes[i] != '\r'; ++i) {
    if (bytes[i] == 0) {
      error = "its first line holds a NUL";
      return false;
    }
    directory.push_back(static_cast<char>(bytes[i]));
  }
  return true;
}

}  // namespace cli
