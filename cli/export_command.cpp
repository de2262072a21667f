/*
 * Runs the export command: reads a data file without opening the database and writes its
 * characters as CSV or JSON in order of name key. One walk by db::CheckDataFile reports damage and
 * collects the key and record number of the characters the filter takes; the list is sorted, and
 * WriteCharacters reads each record again by its number. The text goes in pieces through
 * Destination, whose calls run Begin, Put, End and which keeps the first error. Damage that leaves
 * something to read does not stop the export but changes its exit status.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "characters/character_keys.h"
#include "characters/sort_copy_restore.h"
#include "cli/character_writer.h"
#include "cli/commands.h"
#include "cli/database_files.h"
#include "cli/file_access.h"
#include "cli/pc_text.h"
#include "cli/removal_on_signal.h"
#include "db/index_checker.h"
#include "os/file_exists.h"
#include "os/io_codes.h"
#include "os/posix_file_system.h"
#include "os/replace_file.h"

namespace cli {
namespace {

using NamedRecord = std::pair<std::string, std::int32_t>;  // name key, record number

// Text is handed on in pieces of about this size.
constexpr std::size_t kPiece = std::size_t{1} << 20;

// Where the export goes: standard output (a stream), or a file replaced
// whole. Each call returns false after the first write error, which
// error() then names.
class Destination {
 public:
  Destination(std::FILE* stream, os::FileSystem& files) : stream_(stream), replacement_(files) {}

  bool Begin(const std::string& path) {
    // An empty path_ marks the stream from here on: Put, End and ToFile test it. For a file it is
    // set before the replacement begins, so ToFile is true even when that fails.
    if (path.empty() || path == kStandardStream) return true;
    path_ = path;
    const std::int16_t code = replacement_.Begin(path);
    if (code != 0) return Fail(os::IoCodeText(code));
    // Made once the temporary file exists, whose name it needs; End drops it after Commit,
    // whatever the code.
    guard_ = std::make_unique<RemovalOnSignal>(replacement_.temporary());
    return true;
  }
  // Hands on the whole of text and empties it, so the caller can fill the same buffer again. After
  // an error the text is left as it is and later calls do nothing.
  bool Put(std::string& text) {
    if (!error_.empty()) return false;
    if (!path_.empty()) {
      const std::int16_t code = replacement_.Append(
          std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
      if (code != 0) return Fail(os::IoCodeText(code));
    } else if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) {
      return Fail(std::strerror(errno));
    }
    text.clear();
    return true;
  }
  bool End() {
    if (!error_.empty()) return false;
    if (path_.empty()) {
      // fwrite may only have filled the stream's buffer, so a full disk can show first at this
      // flush.
      if (std::fflush(stream_) != 0 || std::ferror(stream_)) return Fail(std::strerror(errno));
      return true;
    }
    const std::int16_t code = replacement_.Commit();
    guard_.reset();
    return code == 0 || Fail(os::IoCodeText(code));
  }
  bool ToFile() const { return !path_.empty(); }
  const std::string& error() const { return error_; }

 private:
  bool Fail(const std::string& error) {
    error_ = error;
    return false;
  }

  std::FILE* stream_;
  os::FileReplacement replacement_;
  std::unique_ptr<RemovalOnSignal> guard_;
  std::string path_;
  std::string error_;
};

// Writes the characters of `order`; false when one holds a NUL.
bool WriteCharacters(Destination& destination, Format format, os::File& file,
                     const std::vector<NamedRecord>& order) {
  std::string text;
  text.reserve(kPiece + 64 * 1024);
  if (format == Format::kCsv) {
    AppendCsvHeader(text);
  } else {
    text.push_back('[');
  }
  characters::RecordBytes bytes{};
  bool clean = true;
  bool first = true;
  for (const auto& [key, rec_no] : order) {
    // Widened to 64 bits before the multiplication, or the offset in a large file could overflow.
    file.Read(static_cast<std::int64_t>(rec_no) * characters::kCharacterRecordSize, bytes);
    const characters::CharacterRecord record = characters::DecodeRecord(bytes);
    if (format == Format::kCsv) {
      // The call stands left of &&: in the other order, once clean is false the remaining records
      // would not be written.
      clean = AppendCsvRecord(record, text) && clean;
    } else {
      text += first ? "\n" : ",\n";
      clean = AppendJsonObject(record, text) && clean;
    }
    first = false;
    // The result tells only of NULs; the write error stays in destination, where End finds it.
    if (text.size() >= kPiece && !destination.Put(text)) return clean;
  }
  // With no record the text is "[]" and a newline; with records the closing bracket gets a line of
  // its own, and no comma follows the last object.
  if (format == Format::kJson) text += first ? "]\n" : "\n]\n";
  destination.Put(text);
  return clean;
}

}  // namespace

int RunExport(const ExportOptions& options, const Output& output) {
  const std::string name = DataFileName(options.database);
  os::PosixFileSystem files;
  std::string error;
  const std::unique_ptr<os::File> file = OpenToRead(files, name, error);
  if (!file) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", Shown(name).c_str(), error.c_str());
    return kStatusUsage;
  }
  CharacterFilter filter = options.filter;
  if (!filter.Prepare(error)) {
    std::fprintf(output.err, "sagekeep export: %s\n", error.c_str());
    return kStatusUsage;
  }
  std::vector<NamedRecord> order;
  const db::DataFileCheck check = db::CheckDataFile(
      *file, characters::kCharacterRecordSize,
      [&order, &filter](std::int32_t rec_no, std::span<const std::uint8_t> bytes) {
        const auto name_text =
            characters::DecodeRecord(bytes.first<characters::kCharacterRecordSize>());
        if (!filter.Matches(name_text)) return;
        order.emplace_back(characters::NameKey(name_text), rec_no);
      });
  // A damaged data file is exported as far as it can be read: that is how
  // its characters are rescued.
  for (const std::string& problem : check.problems) {
    std::fprintf(output.err, "%s: %s\n", Shown(name).c_str(), Shown(problem).c_str());
  }
  // No slot to read: stopping before Begin leaves an existing output file untouched.
  if (check.slot_count == 0) return kStatusUsage;
  // The data file may lack characters its sort copy still holds: exported
  // all the same, but not as a whole backup.
  const std::string copy = characters::SortCopyNameFor(name);
  const bool copy_waits = os::FileExists(files, copy);
  if (copy_waits) {
    std::fprintf(output.err,
                 "%s: left by a sort that was cut short, it may hold characters %s lacks; open "
                 "the database in the program to restore it\n",
                 Shown(copy).c_str(), Shown(name).c_str());
  }
  // Pairs compare by key, then by record number, so two records of one name come out in a fixed
  // order.
  std::sort(order.begin(), order.end());

  Destination destination(output.out, files);
  const std::string shown_output = Shown(options.output_file);
  if (!destination.Begin(options.output_file)) {
    std::fprintf(output.err, "%s: cannot be written: %s\n", shown_output.c_str(),
                 destination.error().c_str());
    return kStatusProblem;
  }
  const bool clean = WriteCharacters(destination, options.format, *file, order);
  if (!destination.End()) {
    std::fprintf(output.err, "%s: cannot be written: %s\n",
                 destination.ToFile() ? shown_output.c_str() : "standard output",
                 destination.error().c_str());
    return kStatusProblem;
  }
  if (!clean) {
    std::fprintf(output.err, "%s: a character's text holds a NUL character, which import refuses\n",
                 Shown(name).c_str());
  }
  if (destination.ToFile()) {
    std::fprintf(
        output.err, "%s exported to %s\n",
        (std::to_string(order.size()) + (order.size() == 1 ? " character" : " characters")).c_str(),
        shown_output.c_str());
  }
  // The text has been written in any case; the status tells a caller who keeps it as a backup that
  // the data file had problems, a text holds a NUL or the sort copy may hold more.
  return check.problems.empty() && clean && !copy_waits ? kStatusSuccess : kStatusProblem;
}

}  // namespace cli
