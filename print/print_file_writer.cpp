#include "print/print_file_writer.h"

#include <span>

#include "db/error_codes.h"
#include "os/replace_file.h"

namespace print {

std::string PrintFileFailure::Describe() const {
  const std::string_view reason = db::ErrorText(code);
  return "Cannot write " + path + ": " +
         (reason.empty() ? "I/O error " + std::to_string(code) : std::string(reason));
}

std::optional<PrintFileFailure> ReplacePrintFile(os::FileSystem& files, const std::string& path,
                                                 std::string_view text) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                            text.size());
  const std::int16_t code = os::ReplaceFile(files, path, bytes);
  if (code != 0) return PrintFileFailure{path, code};
  return std::nullopt;
}

}  // namespace print
