// Reading the characters of a database from its data file alone, for the
// commands that only show them (list, show, print): the file is opened
// read-only and never changed, the indexes are not needed.
#pragma once

#include <functional>
#include <string>

#include "characters/character_record.h"
#include "cli/commands.h"

namespace cli {

// Calls `visit` with every live character of the database, in record order.
// A damaged data file is read as far as it can be (its problems are printed
// on output.err, and the result is kStatusProblem); one that cannot be read
// at all gives kStatusUsage with the reason on output.err.
int ForEachCharacter(const std::string& database, const Output& output,
                     const std::function<void(const characters::CharacterRecord&)>& visit);

}  // namespace cli
