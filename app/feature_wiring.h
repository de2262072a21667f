// Connects the features of the other subsystems to the shell's feature
// table and database link: one line per feature.
#pragma once

#include "app/shell_context.h"
#include "characters/database.h"
#include "db/engine.h"
#include "sheet/character_context.h"

namespace app {

// The program-wide parts that features work on; they live for the whole run.
struct ProgramParts {
  db::Engine& engine;
  characters::Database& database;
  sheet::CharacterContext& sheet;  // over the same engine and database
};

void ConnectFeatures(ShellContext& context, const ProgramParts& parts);

}  // namespace app
