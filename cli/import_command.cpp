/*
 * Runs the import command in two passes over the input, so that no character is stored until all
 * have been checked. CheckingSink takes the first pass, counting problems and collecting the
 * numbers to skip; StoringSink takes the second and adds the rest to an AddBatch, committed only
 * if that pass met no problem. Both know a character by its number in the input, so the passes
 * must see the same bytes: a stream without a size is copied by CopyingFile into a SecondPassCopy.
 * An existing database is opened before the first pass, a new one made after it.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <memory>

#include "characters/add_batch.h"
#include "characters/character_keys.h"
#include "characters/character_store.h"
#include "characters/database_check.h"
#include "characters/open_policy.h"
#include "cli/character_readers.h"
#include "cli/command_engine.h"
#include "cli/commands.h"
#include "cli/database_files.h"
#include "cli/file_access.h"
#include "cli/pc_text.h"
#include "db/data_file.h"
#include "os/io_codes.h"
#include "os/posix_file_system.h"

namespace cli {
namespace {

// Problems and warnings shown before the rest are only counted.
constexpr std::size_t kShown = 20;

std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A stream read once that keeps a copy of its bytes in `copy`, for a second
// pass over a pipe.
class CopyingFile final : public os::File {
 public:
  CopyingFile(os::File& inner, os::File& copy) : inner_(inner), copy_(copy) {}
  // Writes what was read at its own running position and ignores offset, so the reader must go
  // forward without repeating. If the copy falls short, the read reports an error and 0 bytes: the
  // check must not pass characters that the second pass would not find.
  os::IoResult Read(std::int64_t offset, std::span<std::uint8_t> buffer) override {
    const os::IoResult read = inner_.Read(offset, buffer);
    const os::IoResult kept = copy_.Write(copied_, buffer.first(read.bytes));
    copied_ += static_cast<std::int64_t>(kept.bytes);
    if (kept.code != 0 || kept.bytes != read.bytes) {
      return {kept.code != 0 ? kept.code : os::kDiskWriteError, 0};
    }
    return read;
  }
  os::IoResult Write(std::int64_t, std::span<const std::uint8_t>) override {
    return {os::kAccessDenied, 0};
  }
  // A negative size marks a stream; RunImport tests the same sign to tell whether an input can be
  // read twice.
  std::int64_t Size() override { return -1; }
  std::int16_t Truncate(std::int64_t) override { return os::kAccessDenied; }
  std::int16_t Sync() override { return os::kAccessDenied; }
  std::int16_t Close() override { return 0; }

 private:
  os::File& inner_;
  os::File& copy_;
  std::int64_t copied_ = 0;
};

// A name key at fixed size, padded with zeros. The default order compares key before number, which
// FindRepeatedNames relies on: equal names come together, the earliest first.
struct NameEntry {
  std::array<char, characters::kNameKeyLength> key{};
  std::uint32_t number = 0;  // the object or line

  auto operator<=>(const NameEntry&) const = default;
};

// The first pass: every value checked, every name noted.
class CheckingSink final : public CharacterSink {
 public:
  CheckingSink(const ImportOptions& options, const Output& output,
               characters::CharacterStore* store, std::string unit)
      : options_(options), output_(output), store_(store), unit_(std::move(unit)) {}

  void Problem(const std::string& problem) override {
    // Counted past kShown as well: RunImport prints how many were not shown and refuses the import
    // on any count above 0.
    if (problems_++ < kShown) Print("", problem);
  }

  void Character(const std::string& where, CharacterValues& values) override {
    // Without a name there is no key to compare, so the character is not noted; the problem alone
    // stops the import.
    if (!values.Has(0)) return Problem(where + ": field \"name\" is missing");
    const characters::CharacterRecord record = values.Record();
    const std::string shown = where + " (\"" + Shown(PcToUtf8(record.Name.Value())) + "\")";
    for (const std::string& warning : values.warnings()) {
      if (options_.strict) {
        Problem(shown + ": " + warning);
      } else if (warnings_++ < kShown) {
        Print("warning: ", shown + ": " + warning);
      }
    }
    const std::string key = characters::NameKey(record);
    NameEntry entry;
    std::memcpy(entry.key.data(), key.data(), std::min(key.size(), entry.key.size()));
    entry.number = static_cast<std::uint32_t>(std::stoul(where.substr(where.find(' ') + 1)));
    // store_ is null for a database yet to be made. A clash does not end the method: the entry is
    // noted too, so a number can be skipped here and again in FindRepeatedNames, and a double in
    // skipped_ does not disturb the search there.
    if (store_ && store_->FindName(key)) {
      Clash(entry,
            "the name \"" + Shown(PcToUtf8(record.Name.Value())) + "\" is in the database already");
    }
    names_.push_back(entry);
    ++characters_;
  }

  // Names twice in the file: the later ones are problems, or skipped.
  void FindRepeatedNames() {
    std::sort(names_.begin(), names_.end());
    for (std::size_t i = 1; i < names_.size(); ++i) {
      if (names_[i].key != names_[i - 1].key) continue;
      std::size_t first = i - 1;
      while (first > 0 && names_[first - 1].key == names_[i].key) --first;
      // A key that fills the array has no zero at its end, so the length is bounded by the array.
      const std::string key(names_[i].key.data(),
                            strnlen(names_[i].key.data(), names_[i].key.size()));
      Clash(names_[i], "its name is that of " + unit_ + " " + std::to_string(names_[first].number) +
                           " (compared as \"" + Shown(PcToUtf8(key)) + "\")");
    }
    // Gives the names' memory back before the second pass.
    names_ = {};
    // StoringSink looks numbers up by binary search, which needs this order.
    std::sort(skipped_.begin(), skipped_.end());
  }

  std::size_t problems() const { return problems_; }
  std::size_t warnings() const { return warnings_; }
  const std::vector<std::uint32_t>& skipped() const { return skipped_; }
  // The characters taken, skipped ones included.
  std::size_t characters() const { return characters_; }

 private:
  void Print(const char* kind, const std::string& text) {
    std::fprintf(output_.err, "%s: %s%s\n", Shown(options_.input_file).c_str(), kind, text.c_str());
  }
  void Clash(const NameEntry& entry, const std::string& what) {
    const std::string where = unit_ + " " + std::to_string(entry.number);
    // A skipped character is not counted as a problem, so the import goes on without it.
    if (options_.skip_existing) {
      skipped_.push_back(entry.number);
      std::fprintf(output_.out, "skipped %s: %s\n", where.c_str(), what.c_str());
    } else {
      Problem(where + ": " + what);
    }
  }

  const ImportOptions& options_;
  const Output& output_;
  characters::CharacterStore* store_;
  std::string unit_;  // "object" or "line"
  std::deque<NameEntry> names_;
  std::vector<std::uint32_t> skipped_;
  std::size_t problems_ = 0;
  std::size_t warnings_ = 0;
  std::size_t characters_ = 0;
};

// The second pass: the characters stored.
class StoringSink final : public CharacterSink {
 public:
  // Keeps references: the batch and the sorted skipped list must outlive the sink.
  StoringSink(characters::AddBatch& batch, const std::vector<std::uint32_t>& skipped)
      : batch_(batch), skipped_(skipped) {}
  void Problem(const std::string& problem) override {
    // The first pass met no problem, so one here means the input reads differently now; the first
    // is enough to keep the batch from being committed.
    if (first_problem_.empty()) first_problem_ = problem;
  }
  void Character(const std::string& where, CharacterValues& values) override {
    const auto number = static_cast<std::uint32_t>(std::stoul(where.substr(where.find(' ') + 1)));
    if (std::binary_search(skipped_.begin(), skipped_.end(), number)) return;
    batch_.Add(values.Record());
    ++stored_;
  }
  std::size_t stored() const { return stored_; }
  const std::string& first_problem() const { return first_problem_; }

 private:
  characters::AddBatch& batch_;
  const std::vector<std::uint32_t>& skipped_;
  std::size_t stored_ = 0;
  std::string first_problem_;
};

Format FormatOf(const ImportOptions& options) {
  if (options.format) return *options.format;
  const std::string& name = options.input_file;
  // The last four characters decide, or the whole of a shorter name: "list.csv" gives ".csv" and
  // so CSV, while "-" gives JSON, so CSV from standard input needs the format option.
  return characters::KeyForm(name.substr(name.size() > 4 ? name.size() - 4 : 0), 4) == ".CSV"
             ? Format::kCsv
             : Format::kJson;
}

void Read(os::File& file, Format format, CharacterSink& sink) {
  os::ByteReader bytes(file);
  if (format == Format::kCsv) {
    ReadCsvCharacters(bytes, sink);
  } else {
    ReadJsonCharacters(bytes, sink);
  }
}

int NothingImported(const Output& output, int status) {
  std::fprintf(output.err, "nothing was imported\n");
  return status;
}

// The input's copy for the second pass, beside the database; removed when
// the import ends.
class SecondPassCopy {
 public:
  // A constructor cannot return the code, so it is kept for the caller to ask; file() may be
  // called only when code() is 0.
  SecondPassCopy(os::FileSystem& files, const std::string& database) : files_(files) {
    os::ReplacementResult made = files.CreateReplacement(database + ".IMPORT");
    code_ = made.code;
    file_ = std::move(made.file);
    name_ = made.temporary;
  }
  ~SecondPassCopy() {
    if (file_) file_->Close();
    if (!name_.empty()) files_.Remove(name_);
  }
  SecondPassCopy(const SecondPassCopy&) = delete;
  SecondPassCopy& operator=(const SecondPassCopy&) = delete;
  std::int16_t code() const { return code_; }
  os::File& file() { return *file_; }

 private:
  os::FileSystem& files_;
  std::int16_t code_ = 0;
  std::unique_ptr<os::File> file_;
  std::string name_;
};

}  // namespace

int RunImport(const ImportOptions& options, const Output& output) {
  const std::string name = DataFileName(options.database);
  const std::string input =
      options.input_file == kStandardStream ? std::string(kStandardInput) : options.input_file;
  const std::string shown_input = Shown(options.input_file);
  const Format format = FormatOf(options);
  os::PosixFileSystem files;

  // A data file whose making was cut short holds nothing: the open makes it
  // afresh, as for a new database.
  const bool exists = DataFileExists(name) && !characters::IsUnmadeDataFile(files, name);
  // Opened ahead of the database, so an input that cannot be read costs no lock and changes
  // nothing.
  os::OpenResult opened = files.OpenStream(input);
  if (!opened.file) {
    std::fprintf(output.err, "%s: cannot be read: %s\n", shown_input.c_str(),
                 os::IoCodeText(opened.code).c_str());
    return kStatusUsage;
  }
  const bool rereadable = opened.file->Size() >= 0;

  CommandEngine command;
  db::Engine& engine = command.engine();
  characters::Database database;
  std::unique_ptr<characters::CharacterStore> store;
  std::string message;
  if (exists) {
    if (OpenForWriting(engine, database, name, false, false, message, output.err) !=
        WriteAccess::kOpen) {
      std::fprintf(output.err, "%s\n", Shown(message).c_str());
      return NothingImported(output, kStatusProblem);
    }
    // Opened under the lock, mended where the open mends, its indexes found
    // to agree: what is left to judge is the data file itself.
    const characters::CheckReport report = characters::CheckDataFileOnly(files, name);
    if (!report.Sound()) {
      std::fprintf(output.err, "%s\n", Shown(report.problems.front()).c_str());
      std::fprintf(output.err, "%s: the database has problems; see \"sagekeep check %s\"\n",
                   Shown(name).c_str(), Shown(name).c_str());
      return NothingImported(output, report.unreadable ? kStatusUsage : kStatusProblem);
    }
    store = std::make_unique<characters::CharacterStore>(engine, database);
  }
  const auto close = [&] {
    // A new database is not open until the input has passed, so an early way out may find nothing
    // to close.
    if (database.DatabaseOpen) characters::CloseDatabase(engine, database);
  };

  std::unique_ptr<SecondPassCopy> copy;
  CheckingSink checking(options, output, store.get(), format == Format::kCsv ? "line" : "object");
  if (rereadable) {
    Read(*opened.file, format, checking);
  } else {
    copy = std::make_unique<SecondPassCopy>(files, name);
    if (copy->code() != 0) {
      std::fprintf(output.err, "%s: no room beside it for a copy of %s: %s\n", Shown(name).c_str(),
                   shown_input.c_str(), os::IoCodeText(copy->code()).c_str());
      close();
      return NothingImported(output, kStatusProblem);
    }
    CopyingFile copying(*opened.file, copy->file());
    Read(copying, format, checking);
  }
  opened.file->Close();
  checking.FindRepeatedNames();
  if (checking.problems() > kShown) {
    std::fprintf(output.err, "%s: %s more\n", shown_input.c_str(),
                 Plural(checking.problems() - kShown, "problem", "problems").c_str());
  }
  if (checking.warnings() > kShown) {
    std::fprintf(output.err, "%s: %s more\n", shown_input.c_str(),
                 Plural(checking.warnings() - kShown, "warning", "warnings").c_str());
  }
  if (checking.problems() > 0) {
    close();
    return NothingImported(output, kStatusProblem);
  }

  // Made only now, so that a refused input leaves no empty database behind.
  if (!exists) {
    if (OpenForWriting(engine, database, name, true, false, message, output.err) !=
        WriteAccess::kOpen) {
      std::fprintf(output.err, "%s\n", Shown(message).c_str());
      return NothingImported(output, kStatusProblem);
    }
  }
  std::size_t stored = 0;
  std::string second_pass_problem;
  {
    // All or nothing: a failure on the way (a full disk, the input changed)
    // takes back what was stored of it.
    // A run as large as a quarter of the database is cheaper to index in
    // one build than key by key.
    const std::size_t live = static_cast<std::size_t>(db::LiveRecs(database.CharacterFile));
    // With 1000 live records the limit is 250; with 100 it is 64, as a quarter, 25, lies below
    // that floor. Skipped characters count in characters() as well.
    const characters::RunKeys keys = checking.characters() >= std::max<std::size_t>(64, live / 4)
                                         ? characters::RunKeys::kBuiltAtCommit
                                         : characters::RunKeys::kWithEachRecord;
    // The batch ends with this block, ahead of close(): what was stored without a Commit is taken
    // back while the database is still open.
    characters::AddBatch batch(
        engine, database,
        [&output](bool whole) {
          std::fputs(whole ? "nothing was imported: the database is as it was before\n"
                           : "the import could not be taken back: some characters may be stored; "
                             "the next open (or \"sagekeep rebuild\") mends the database\n",
                     output.err);
        },
        keys);
    StoringSink storing(batch, checking.skipped());
    if (copy) {
      Read(copy->file(), format, storing);
    } else {
      // The first pass closed its file, so the input is opened again by name, to be read from its
      // beginning.
      opened = files.OpenStream(input);
      if (opened.file) Read(*opened.file, format, storing);
    }
    second_pass_problem = storing.first_problem();
    stored = storing.stored();
    // An input that failed to open a second time also leaves the problem text empty, hence the
    // second test; without it an empty batch would be committed.
    if (second_pass_problem.empty() && (opened.file || copy)) batch.Commit();
  }
  close();
  if (!opened.file && !copy) {
    std::fprintf(output.err, "%s: cannot be read a second time: %s\n", shown_input.c_str(),
                 os::IoCodeText(opened.code).c_str());
    return kStatusProblem;
  }
  if (!second_pass_problem.empty()) {
    std::fprintf(output.err, "%s: changed while it was imported: %s\n", shown_input.c_str(),
                 second_pass_problem.c_str());
    return kStatusProblem;
  }
  std::fprintf(output.out, "%s imported into %s\n",
               Plural(stored, "character", "characters").c_str(), Shown(name).c_str());
  return kStatusSuccess;
}

}  // namespace cli
