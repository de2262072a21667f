#include "characters/index_files_build.h"

#include <vector>

#include "characters/character_store.h"
#include "db/index_bulk_build.h"

namespace characters {

void BuildIndexFiles(db::Engine& engine, db::DataFile& data, const IndexTargets& indexes) {
  std::array<std::vector<db::IndexEntry>, kIndexCount> entries;
  const auto live = static_cast<std::size_t>(std::max(0, db::LiveRecs(data)));
  for (auto& keys : entries) keys.reserve(live);
  ForEachLiveRecord(engine, data, [&entries](std::int32_t rec_no, const CharacterRecord& record) {
    CharacterKeys keys = KeysOf(record);
    for (int k = 0; k < kIndexCount; ++k) entries[k].emplace_back(std::move(keys[k]), rec_no);
  });
  for (int k = 0; k < kIndexCount; ++k) db::BuildIndex(engine, *indexes[k], std::move(entries[k]));
}

}  // namespace characters
