// The character database files that a run of the program left behind, read
// (or written, for fixtures) with the database engine while the program is
// not running.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "characters/character_record.h"
#include "characters/database.h"
#include "db/engine.h"
#include "os/posix_file_system.h"

namespace e2e {

// (key, record number) in index order.
using IndexEntries = std::vector<std::pair<std::string, std::int32_t>>;

// An engine on the real file system whose fatal path throws
// std::runtime_error instead of ending the test.
class EngineOnDisk {
 public:
  EngineOnDisk();
  db::Engine& engine() { return engine_; }

  // Every record slot after the header: the decoded record of a live slot,
  // nothing for a free one.
  std::vector<std::optional<characters::CharacterRecord>> Records(
      const std::filesystem::path& data_file);
  // Every entry of index file `path`, opened as index `definition`.
  IndexEntries Walk(const std::filesystem::path& path,
                    const characters::IndexDefinition& definition);

 private:
  os::PosixFileSystem files_;
  db::Engine engine_{files_};
};

// Every field value of a record in storage order, RecStatus first, as text:
// texts by their significant characters only, so two records compare equal
// here when they hold the same character whatever lies behind their texts.
std::vector<std::string> FieldValues(const characters::CharacterRecord& record);

std::string FileBytes(const std::filesystem::path& path);

}  // namespace e2e
