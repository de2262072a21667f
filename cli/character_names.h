// Characters named on the command line: a whole name, in UTF-8, matched as
// the name index matches it (letters a–z in either case, cut to 30).
#pragma once

#include <optional>
#include <string>

#include "characters/character_record.h"

namespace cli {

// The name index's key for a name given in UTF-8; nothing, with `error`
// set, when the PC character set cannot hold it.
std::optional<std::string> NameKeyOfArgument(const std::string& utf8_name, std::string& error);

}  // namespace cli
