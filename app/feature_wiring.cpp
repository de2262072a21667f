#include "app/feature_wiring.h"

#include "app/error_trap.h"
#include "app/pad_failure.h"
#include "browse/list_characters.h"
#include "browse/search_and_browse.h"
#include "characters/change_marker.h"
#include "characters/read_only.h"
#include "characters/rebuild_indexes.h"
#include "opening/index_rebuild.h"
#include "opening/screen_open_decisions.h"
#include "opening/select_database.h"
#include "os/file_names.h"
#include "print/print_character_sheet.h"
#include "sheet/add_characters.h"
#include "sortx/sort_and_extract.h"
#include "tools/die_roller.h"
#include "tools/note_pad.h"
#include "tools/quick_die_window.h"
#include "tools/save_chart.h"

namespace app {

void ConnectFeatures(ShellContext& context, const ProgramParts& parts) {
  ui::Terminal& terminal = context.terminal;
  db::Engine& engine = parts.engine;
  characters::Database& database = parts.database;

  DatabaseLink& link = context.database;
  link.is_open = [&database] { return database.DatabaseOpen; };
  link.name = [&database] { return database.DatabaseName; };
  link.read_only = [&database] { return !characters::ReadOnlyFile(database).empty(); };
  link.close = [&engine, &database] {
    database.settle_error = 0;
    characters::CloseDatabase(engine, database);
  };
  link.close_problem = [&database] {
    if (database.settle_error == 0) return std::string();
    return os::NameWithExtension(characters::ChangeMarkerName(database.DatabaseName)) +
           " could not be written.";
  };
  link.open = [&terminal, &engine, &database](const std::string& name) {
    opening::OpenDatabase(terminal, engine, database, name);
  };

  Features& features = context.features;
  features.run_die_roller = [&terminal, &random = context.random] {
    tools::RunDieRoller(terminal, random);
  };
  features.show_save_chart = [&terminal] { tools::ShowSaveChart(terminal); };
  features.search_and_browse = [&sheet = parts.sheet, &terminal, &engine] {
    print::PrintContext printout{terminal, engine.files, sheet.draw_banner};
    browse::SearchAndBrowse({sheet, [&printout](const characters::CharacterRecord& record) {
                               const auto failure = print::PrintCharacterSheet(printout, record);
                               if (failure) ReportIoError(failure->code);
                             }});
  };
  features.add_characters = [&sheet = parts.sheet] { sheet::AddCharacters(sheet); };
  features.sort_and_extract = [&](const std::string& name) {
    sortx::SortAndExtract(terminal, engine, name);
  };
  features.list_characters = [&sheet = parts.sheet] { browse::ListCharacters(sheet); };
  features.select_database = [&] { opening::SelectDatabase(terminal, engine, database); };
  features.rebuild_indexes = [&] { opening::RebuildIndexes(terminal, engine, database); };
  features.ensure_database_open = [&] {
    return opening::EnsureDatabaseOpen(terminal, engine, database);
  };
  features.quick_die_window = [&terminal, &random = context.random] {
    tools::QuickDieWindow(terminal, random);
  };
  // Each opening has a pad of its own, so F6 inside the pad opens another.
  features.show_note_pad = [&terminal, &engine] {
    tools::NotePadState pad;
    const tools::NotePadResult result = tools::ShowNotePad(terminal, engine.files, pad);
    if (result.error) EndOnPadFailure(*result.error);
  };
}

}  // namespace app
