// The import's readers of the export's two formats. Each reads its byte
// stream once, in memory bounded by one character, and hands each character
// whose values were all taken to the sink, and each problem found (a value
// the record cannot hold, an unknown or repeated field, a broken file).
// After a problem with the file's structure reading stops; after a bad value
// it goes on with the next character.
#pragma once

#include <string>

#include "cli/character_values.h"
#include "os/byte_reader.h"

namespace cli {

class CharacterSink {
 public:
  virtual ~CharacterSink() = default;
  // `where` is "object 3" (JSON, from 1) or "line 7" (CSV).
  virtual void Character(const std::string& where, CharacterValues& values) = 0;
  // "object 3: field \"level\" is 300, beyond …", or a text about the file.
  virtual void Problem(const std::string& problem) = 0;
};

// A JSON array of objects, each a character (character_columns.h's keys; a
// list field an array of at most its count of values); a key left out
// keeps a new character's value. Deeper nesting is refused as it is read.
void ReadJsonCharacters(os::ByteReader& bytes, CharacterSink& sink);

// A header record of column names, then one record per character of as
// many cells.
void ReadCsvCharacters(os::ByteReader& bytes, CharacterSink& sink);

}  // namespace cli
