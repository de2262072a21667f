// Everything the features that work on characters use: the sheet's forms,
// adding and editing, the browse, the printout and the listing. The
// shell owns each part and hands the sheet one CharacterContext; nothing of it
// is kept in statics, so a test can make a fresh one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/current_character.h"
#include "characters/database.h"
#include "db/engine.h"
#include "forms/form_engine.h"
#include "os/random_source.h"
#include "sheet/sheet_flags.h"
#include "ui/interface.h"

namespace sheet {

struct CharacterContext {
  ui::Interface& interface;
  // The dice of a new character.
  os::RandomSource& random;
  forms::FormEngine& forms;
  db::Engine& engine;
  characters::Database& database;
  // CurrentRecord and its edit copy SheetFields.
  characters::CurrentCharacter& character;
  SheetFlags& flags;
  // The race and class lists read at start-up; an empty list means that no
  // list was loaded, and page 1 then offers none.
  const std::vector<std::string>& races;
  const std::vector<std::string>& classes;
  // Draws the program banner on rows 1–5.
  std::function<void()> draw_banner;

  characters::SheetValues& values() { return character.SheetFields; }
  ui::Screen& screen() { return interface.screen(); }
};

}  // namespace sheet
