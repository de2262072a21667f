// The import's readers on any bytes: the first byte picks JSON or CSV, the
// rest is the file. Nothing may crash, and every character the reader takes
// must export and read back to the same export (the round trip the backup
// relies on).
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "cli/character_readers.h"
#include "cli/character_writer.h"
#include "os/replace_file.h"
#include "testing/memory_file_system.h"

namespace {

// Collects each taken character's export.
class Exports final : public cli::CharacterSink {
 public:
  explicit Exports(bool csv) : csv_(csv) {}
  void Character(const std::string&, cli::CharacterValues& values) override {
    std::string text;
    if (csv_) {
      cli::AppendCsvRecord(values.Record(), text);
    } else {
      cli::AppendJsonObject(values.Record(), text);
    }
    texts.push_back(std::move(text));
  }
  void Problem(const std::string&) override { ++problems; }

  std::vector<std::string> texts;
  int problems = 0;

 private:
  bool csv_;
};

Exports ReadBack(bool csv, const std::string& file) {
  os::MemoryFileSystem files;
  os::ReplaceFile(files, "in",
                  std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  os::OpenResult opened = files.OpenStream("in");
  os::ByteReader bytes(*opened.file, 64);
  Exports exports(csv);
  if (csv) {
    cli::ReadCsvCharacters(bytes, exports);
  } else {
    cli::ReadJsonCharacters(bytes, exports);
  }
  return exports;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool csv = (data[0] & 1) != 0;
  const Exports first =
      ReadBack(csv, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  for (const std::string& text : first.texts) {
    std::string file;
    if (csv) {
      cli::AppendCsvHeader(file);
      file += text;
    } else {
      file = "[" + text + "]";
    }
    const Exports again = ReadBack(csv, file);
    if (again.problems != 0 || again.texts.size() != 1 || again.texts[0] != text) std::abort();
  }
  return 0;
}
