// HeadlessProgram with what the browse screens need besides: a form engine,
// the current character and a sheet context over them.
#pragma once

#include <string>
#include <vector>

#include "bench/support/headless_program.h"
#include "characters/current_character.h"
#include "forms/form_engine.h"
#include "os/random_source.h"
#include "sheet/character_context.h"

namespace bench {

struct BrowseProgram {
  HeadlessProgram program;
  forms::FormEngine forms{program.interface};
  characters::CurrentCharacter character;
  sheet::SheetFlags flags;
  std::vector<std::string> none;
  os::RandomSource random{1};
  sheet::CharacterContext context{
      program.interface, random, forms, program.engine, program.database,
      character,         flags,  none,  none,           {}};
};

}  // namespace bench
