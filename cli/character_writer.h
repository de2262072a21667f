// A character written out for the export, straight into a text buffer: as
// one JSON object (the columns of character_columns.h as keys, list fields
// as arrays, texts as UTF-8 strings) or as one CSV record of the header's
// columns. Numbers are written so that they read back to the same stored
// value: whole numbers as integers, reals as the shortest decimal that reads
// back to the same 6-byte real.
#pragma once

#include <string>

#include "characters/character_record.h"

namespace cli {

// Each returns false when a text of the record holds a NUL, which is
// written ("\u0000" in JSON, the byte in CSV) but which the import refuses.
bool AppendJsonObject(const characters::CharacterRecord& record, std::string& out);
bool AppendCsvRecord(const characters::CharacterRecord& record, std::string& out);

// The CSV header record.
void AppendCsvHeader(std::string& out);

// A real as the shortest decimal that reads back to the same 6-byte real.
void AppendReal(const characters::Real48& real, std::string& out);

}  // namespace cli
