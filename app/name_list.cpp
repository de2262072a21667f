/*
 * Reads a name file line by line into a bounded list of PC-text names. Each line is cut to its
 * first characters and converted, then trimmed, then cut again to the field width, and a line left
 * blank is dropped. ParseNameListFile only reports success or failure, while ReadNameList decides
 * whether the file is tried at all and puts up the error box.
 */
#include "app/name_list.h"

#include <optional>

#include "characters/character_record.h"
#include "os/file_exists.h"
#include "os/text_line_reader.h"
#include "text/cp437.h"
#include "ui/interface.h"

namespace app {
namespace {

// Enough bytes of a line to hold kLineCharacters characters of UTF-8.
constexpr std::size_t kKeptBytes = kLineCharacters * 4;

// The first kLineCharacters characters of a line as PC text.
std::string FirstCharacters(const std::string& bytes) {
  std::string converted;
  bool multibyte = false;
  std::size_t pos = 0;
  while (pos < bytes.size() && converted.size() < kLineCharacters) {
    const std::optional<char32_t> c = text::DecodeUtf8(bytes, pos);
    const std::optional<std::uint8_t> pc = c ? text::UnicodeToCp437(*c) : std::nullopt;
    // One character that fails to decode or has no PC equivalent sends the whole line back to its
    // raw bytes, dropping what was converted so far.
    if (!pc) return bytes.substr(0, kLineCharacters);
    if (*c >= 0x80) multibyte = true;
    converted += static_cast<char>(*pc);
  }
  return multibyte ? converted : bytes.substr(0, kLineCharacters);
}

std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

}  // namespace

// A name is cut to the width of the field it goes into.
const NameListRules kRaceRules{"RACES.LST", 75,
                               decltype(characters::CharacterRecord::Race)::kMaxLength, 18,
                               " Error reading RACES.LST.  Press any key. "};
const NameListRules kClassRules{"CLASSES.LST", 255,
                                decltype(characters::CharacterRecord::Class)::kMaxLength, 17,
                                " Error reading CLASSES.LST.  Press any key. "};

bool ParseNameListFile(os::FileSystem& files, const std::string& path, const NameListRules& rules,
                       std::vector<std::string>& names) {
  names.clear();
  os::TextLineReader reader(files, path, kListReadLimit);
  if (!reader.is_open()) return false;
  std::string line;
  while (static_cast<int>(names.size()) < rules.max_names) {
    const os::TextLineReader::Result result = reader.ReadLine(kKeptBytes, line);
    if (result == os::TextLineReader::Result::kError) {
      // Names read before the error are dropped too, so the caller gets no partial list.
      names.clear();
      return false;
    }
    if (result == os::TextLineReader::Result::kEnd) break;
    const std::string name = TrimBlanks(FirstCharacters(line));
    // Trimming comes after the cut to 20, so leading blanks use up characters: 3 blanks and 20
    // letters leave 17 letters. Skipped lines do not count towards max_names.
    if (!name.empty()) names.push_back(name.substr(0, static_cast<std::size_t>(rules.name_length)));
  }
  return true;
}

NameList ReadNameList(ui::Interface& interface, os::FileSystem& files, const NameListRules& rules) {
  NameList list;
  if (!os::FileExists(files, rules.file_name)) return list;
  // A file with nothing but blank lines still counts as loaded, with no names.
  list.loaded = ParseNameListFile(files, rules.file_name, rules, list.names);
  if (!list.loaded)
    interface.MessageBox(rules.box_x, 12, ui::kWhite, ui::kRed, 1, rules.error_text);
  return list;
}

}  // namespace app
