/*
 * Fills the shell's database link and feature table with lambdas that call the other subsystems;
 * no feature runs until the shell calls its entry. The lambdas hold references to the interface,
 * engine, database, sheet and random source, so those objects must outlive the tables. The link's
 * close and close_problem entries work as a pair through database.SettleError.
 */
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
  ui::Interface& interface = context.interface;
  db::Engine& engine = parts.engine;
  characters::Database& database = parts.database;

  DatabaseLink& link = context.database;
  link.is_open = [&database] { return database.DatabaseOpen; };
  link.name = [&database] { return database.DatabaseName; };
  link.read_only = [&database] { return !characters::ReadOnlyFile(database).empty(); };
  link.close = [&engine, &database] {
    // Cleared first, so that close_problem speaks of this close and not of an earlier one.
    database.SettleError = 0;
    characters::CloseDatabase(engine, database);
  };
  link.close_problem = [&database] {
    if (database.SettleError == 0) return std::string();
    // The marker's name is derived from DatabaseName, which must therefore still hold the closed
    // database's name when the shell asks.
    return os::NameWithExtension(characters::ChangeMarkerName(database.DatabaseName)) +
           " could not be written.";
  };
  link.open = [&interface, &engine, &database](const std::string& name) {
    opening::OpenDatabase(interface, engine, database, name);
  };

  Features& features = context.features;
  features.run_die_roller = [&interface, &random = context.random] {
    tools::RunDieRoller(interface, random);
  };
  features.show_save_chart = [&interface] { tools::ShowSaveChart(interface); };
  // Binds to the sheet object itself. Capturing `parts` by reference would tie the lambda to a
  // parameter that may be gone once ConnectFeatures has returned.
  features.search_and_browse = [&sheet = parts.sheet, &interface, &engine] {
    // Local to one run of the feature: the print callback refers to it, so the callback must not
    // be kept after SearchAndBrowse returns.
    print::PrintContext printout{interface, engine.Files, sheet.draw_banner};
    browse::SearchAndBrowse({sheet, [&printout](const characters::CharacterRecord& record) {
                               const auto failure = print::PrintCharacterSheet(printout, record);
                               // A print failure ends the program through the error trap; control
                               // does not come back to the browser.
                               if (failure) ReportIoError(failure->code);
                             }});
  };
  features.add_characters = [&sheet = parts.sheet] { sheet::AddCharacters(sheet); };
  // Here [&] captures only names that are themselves references, so the lambda stays bound to the
  // long-lived objects behind them. A plain local variable used in it would dangle.
  features.sort_and_extract = [&](const std::string& name) {
    sortx::SortAndExtract(interface, engine, name);
  };
  features.list_characters = [&sheet = parts.sheet] { browse::ListCharacters(sheet); };
  features.select_database = [&] { opening::SelectDatabase(interface, engine, database); };
  features.rebuild_indexes = [&] { opening::RebuildIndexes(interface, engine, database); };
  features.ensure_database_open = [&] {
    return opening::EnsureDatabaseOpen(interface, engine, database);
  };
  features.quick_die_window = [&interface, &random = context.random] {
    tools::QuickDieWindow(interface, random);
  };
  // Each opening has a pad of its own, so F6 inside the pad opens another.
  features.show_note_pad = [&interface, &engine] {
    tools::NotePadState pad;
    const tools::NotePadResult result = tools::ShowNotePad(interface, engine.Files, pad);
    if (result.error) EndOnPadFailure(*result.error);
  };
}

}  // namespace app
