/*
 * Copies the matching characters of one database into another in a single pass over the source.
 * The target name is asked for and checked first; the extraction then opens the source for
 * reading, opens or creates the target, and tests and adds record by record. The source comes
 * first so that one which cannot be opened leaves no new target behind. Files are closed by hand,
 * so an early return has to close whatever is open by then.
 */
#include "sortx/extract.h"

#include <strings.h>

#include <cstdint>

#include "characters/character_keys.h"
#include "characters/character_record.h"
#include "characters/character_store.h"
#include "characters/database.h"
#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "db/fatal_display.h"
#include "opening/read_only_notices.h"
#include "opening/screen_open_decisions.h"
#include "os/ascii_case.h"
#include "os/file_exists.h"
#include "os/file_names.h"
#include "sortx/sortx_screen.h"
#include "ui/prompts.h"
#include "ui/tones.h"

namespace sortx {
namespace {

// Counts the base name without ".DAT". The input starts at column 34, so eight characters end at
// column 41 and the fixed ".DAT" drawn at column 42 follows directly.
constexpr int kMaxTargetName = 8;

// Both names are expanded before the comparison, so a bare name and a longer path to the same file
// count as one. Case is ignored too, which keeps a source from being chosen as its own target
// under another spelling.
bool IsSameFile(const std::string& a, const std::string& b) {
  return strcasecmp(os::ExpandFileName(a).c_str(), os::ExpandFileName(b).c_str()) == 0;
}

// One missing index is enough for true, because the rebuild replaces the whole set. A target that
// does not exist yet gives true as well, so the caller must also ask whether the data file was
// there.
bool AnyIndexMissing(os::FileSystem& files, const std::string& data_file_name) {
  for (const std::string& index : characters::IndexFileNamesFor(data_file_name)) {
    if (!os::FileExists(files, index)) return true;
  }
  return false;
}

// The end of the program when the target cannot be made: nothing is open
// any more, and the terminal is given back as on the engine's own fatal
// path.
[[noreturn]] void EndProgram(db::Engine& engine, characters::Database& source) {
  db::CloseFile(engine, source.CharacterFile);
  if (engine.Display) engine.Display->RestoreTerminal();
  engine.ExitProgram(0);
  std::abort();
}

}  // namespace

// A dot or a path separator is refused, so the typed name can neither bring its own extension nor
// lead out of the current directory. An empty name passes, since the loop has nothing to reject;
// AskTargetName sorts that case out beforehand.
bool IsAllowedTargetName(std::string_view name) {
  constexpr std::string_view kMarks = "!#$%&()-@^_`{}";
  for (const char c : name) {
    if (!os::IsAsciiLetter(c) && !os::IsAsciiDigit(c) && kMarks.find(c) == std::string_view::npos)
      return false;
  }
  return true;
}

std::optional<std::string> AskTargetName(ui::Interface& interface, const std::string& source_name) {
  ui::Screen& screen = interface.screen();
  interface.OpenWindow(10, 10, 71, 14, ui::kWhite, ui::kBlue, 6);
  screen.PutCentred(11, ui::kYellow, ui::kBlue, "Enter database name to extract players to:");
  screen.PutText(42, 13, ui::kWhite, ui::kRed, ".DAT");
  std::optional<std::string> target;
  while (!target) {
    std::string typed;
    // Leaves the loop with the target still unset, so Esc also passes through the CloseWindow
    // below and returns nothing.
    if (ui::ReadUpperText(interface, 34, 13, "", kMaxTargetName, 0, typed) == ui::kEsc) break;
    if (typed.empty()) continue;
    const std::string name = typed + ".DAT";
    if (!IsAllowedTargetName(typed) || IsSameFile(name, source_name)) {
      interface.Play(ui::ErrorTone());
      continue;
    }
    target = name;
  }
  interface.CloseWindow();
  return target;
}

bool ExtractCharacters(ui::Interface& interface, db::Engine& engine, const std::string& source_name,
                       const std::string& target_name, const Criterion& criterion) {
  ui::Screen& screen = interface.screen();
  ClearWorkArea(screen);
  screen.PutCentred(20, ui::kWhite, ui::kBlack, "Opening files.");
  interface.Refresh();

  characters::Database source;
  // The source is only read, so a read-only database can be extracted from.
  if (db::OpenCheckedFile(engine, source.CharacterFile, source_name,
                          characters::kCharacterRecordSize,
                          db::Access::kReadOnly) != db::FileCheck::kSound) {
    ClearWorkArea(screen);
    screen.PutCentred(12, ui::kYellow, ui::kBlack,
                      "Unable to open " + os::NameWithExtension(source_name) + ".");
    WaitForKey(interface, 14);
    return false;
  }
  // Both facts are taken before the open, which may create the files and so change the answers.
  const bool target_existed = os::FileExists(engine.Files, target_name);
  const bool index_missing = AnyIndexMissing(engine.Files, target_name);
  characters::Database target;
  if (!opening::OpenDatabaseToWrite(interface, engine, target, target_name,
                                    "Nothing was extracted.")) {
    // A target that could not be made ends the program; one that exists but
    // was refused (not a database, a repair declined) has been explained by
    // the opening and leaves every file as it was.
    if (!target_existed) EndProgram(engine, source);
    db::CloseFile(engine, source.CharacterFile);
    return false;
  }
  if (opening::RefuseChangeIfReadOnly(interface, target)) {
    db::CloseFile(engine, source.CharacterFile);
    characters::CloseDatabase(engine, target);
    return false;
  }
  // Needed before the copying, because FindName below relies on the target's name index to spot
  // characters already there. With NAME.DAT present and one index gone both flags are true and the
  // indexes are built; for a target just created the first flag is false and the step is skipped.
  if (target_existed && index_missing) characters::BuildIndexesAnew(engine, target);

  screen.ClearRow(20, ui::kWhite, ui::kBlack);
  screen.PutCentred(20, ui::kWhite, ui::kBlack, "Extracting characters.");
  interface.Refresh();
  characters::CharacterStore from(engine, source);
  characters::CharacterStore to(engine, target);
  from.ForEachLive(
      [&](std::int32_t, const characters::CharacterRecord& record) {
        // The criterion is tested first, so the index is searched for matching records only. Since
        // the search sees what this run has added, two matching source records with the same name
        // yield one copy, the first met.
        if (Matches(criterion, record) && !to.FindName(record.Name.Value())) to.Add(record);
      },
      [&](std::int32_t rec_no) { ShowRecordNumber(interface, rec_no); });
  to.Flush();
  db::CloseFile(engine, source.CharacterFile);
  characters::CloseDatabase(engine, target);
  return true;
}

}  // namespace sortx
