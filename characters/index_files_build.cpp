/*
 * Gathers the keys of the live records in one pass over the data file, then hands one list per
 * index to the bulk build.
 */
#include "characters/index_files_build.h"

#include <vector>

#include "characters/stored_fields.h"
#include "db/index_bulk_build.h"

namespace characters {

void BuildIndexFiles(db::Engine& engine, db::DataFile& data, const IndexTargets& indexes) {
  std::vector<db::IndexBuild> builds(kIndexCount);
  // The count is clamped because a negative one would become a huge size_t in the reserve below.
  const auto live = static_cast<std::size_t>(std::max(0, db::LiveRecs(data)));
  for (int k = 0; k < kIndexCount; ++k) {
    builds[k].index = indexes[k];
    builds[k].entries.reserve(live);
  }
  ForEachLiveStoredRecord(engine, data, [&builds](std::int32_t rec_no, StoredRecord record) {
    CharacterKeys keys = StoredKeys(record);
    for (int k = 0; k < kIndexCount; ++k) {
      builds[k].entries.emplace_back(std::move(keys[k]), rec_no);
    }
  });
  db::BuildIndexes(engine, std::move(builds));
}

}  // namespace characters
