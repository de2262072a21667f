// Extraction: copying the characters of one database that meet a criterion
// into another database, in the current directory, created when it does not
// exist.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/engine.h"
#include "sortx/extract_criteria.h"
#include "ui/interface.h"

namespace sortx {

// True for a base name of letters, digits and ! # $ % & ( ) - @ ^ _ ` { }.
bool IsAllowedTargetName(std::string_view name);

// Asks "Enter database name to extract players to:" for up to 8 characters
// (upper-cased as typed). A name with another character, or the name of
// `source_name` itself, sounds the error tone and is asked again, as is an
// empty one. The target's data file name ("NAME.DAT"), or nothing after
// Esc.
std::optional<std::string> AskTargetName(ui::Interface& interface, const std::string& source_name);

// Copies every live record of `source_name` that matches `criterion` and
// whose name the target's name index does not hold yet to `target_name`,
// with its four keys. A target data file that does not exist is created with
// its indexes; one whose data file exists but that lacks an index file gets
// all four indexes built anew from its records, so that they match it. Every
// file is closed and flushed afterwards. When the target can be neither
// opened nor created, "ERROR - Unable to create database!" is shown and the
// program ends (exit status 0) with every file closed and the terminal
// restored when the target did not exist; an existing target that the
// opening refused (not a database, a repair declined) or that is read-only
// gives false with nothing written. False, after telling the referee, when
// the source cannot be opened (it is opened for reading only) or fails its
// checks.
bool ExtractCharacters(ui::Interface& interface, db::Engine& engine, const std::string& source_name,
                       const std::string& target_name, const Criterion& criterion);

}  // namespace sortx
