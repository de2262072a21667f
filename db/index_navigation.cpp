// Finding entries and stepping through them from the current position.
#include <string>

#include "db/index_file.h"
#include "db/page_search.h"
#include "db/page_stack.h"

namespace db {
namespace {

// Descends towards (key, 0). Found: OK and the position on the equal entry.
// Otherwise the position is on the greatest entry less than the key, or
// cleared when there is none.
void LocateKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key) {
  ClipKey(index, key);
  engine.OK = false;
  index.Depth = 0;
  std::int32_t page_number = index.Root;
  while (page_number != 0 && !engine.OK) {
    PushStep(engine, index, page_number, 0);
    const IndexPage& page = FetchPage(engine, index, page_number).page;
    PageSearch search = SearchPage(index, page, key, 0);
    if (search.found) {
      recNo = page.Items[search.at].RecRef;
      search.less = search.at;
      engine.OK = true;
    }
    page_number = page.ChildOf(search.less);
    index.Path[index.Depth].item = search.less;
  }
  if (!engine.OK && index.Depth > 0) {
    while (index.Depth > 1 && index.Path[index.Depth].item == 0) --index.Depth;
    if (index.Path[index.Depth].item == 0) index.Depth = 0;
  }
}

const IndexPage& StepPage(Engine& engine, IndexFile& index) {
  return FetchPage(engine, index, index.Path[index.Depth].page).page;
}

}  // namespace

void FindKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key) {
  RoutineScope routine(engine, "FindKey");
  RequireOpenIndex(engine, index);
  LocateKey(engine, index, recNo, key);
  if (!engine.OK && index.AllowDuplicates) {
    const std::string wanted = key;
    NextKey(engine, index, recNo, key);
    engine.OK = engine.OK && key == wanted;
  }
}

void SearchKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key) {
  RoutineScope routine(engine, "SearchKey");
  RequireOpenIndex(engine, index);
  LocateKey(engine, index, recNo, key);
  if (!engine.OK) NextKey(engine, index, recNo, key);
}

void NextKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key) {
  RoutineScope routine(engine, "NextKey");
  RequireOpenIndex(engine, index);
  std::int32_t page_number = index.Root;
  if (index.Depth > 0) {
    page_number = StepPage(engine, index).ChildOf(index.Path[index.Depth].item);
  }
  while (page_number != 0) {
    PushStep(engine, index, page_number, 0);
    page_number = FetchPage(engine, index, page_number).page.LeftChild;
  }
  if (index.Depth > 0) {
    const IndexPage* page = &StepPage(engine, index);
    while (index.Depth > 1 && index.Path[index.Depth].item >= page->Count) {
      --index.Depth;
      page = &StepPage(engine, index);
    }
    PathStep& step = index.Path[index.Depth];
    if (step.item < page->Count) {
      ++step.item;
      key = page->Items[step.item].Key();
      recNo = page->Items[step.item].RecRef;
    } else {
      index.Depth = 0;
    }
  }
  engine.OK = index.Depth > 0;
}

void PrevKey(Engine& engine, IndexFile& index, std::int32_t& recNo, std::string& key) {
  RoutineScope routine(engine, "PrevKey");
  RequireOpenIndex(engine, index);
  std::int32_t page_number = index.Root;
  if (index.Depth > 0) {
    PathStep& step = index.Path[index.Depth];
    const IndexPage& page = StepPage(engine, index);
    --step.item;
    page_number = page.ChildOf(step.item);
  }
  while (page_number != 0) {
    const IndexPage& page = FetchPage(engine, index, page_number).page;
    PushStep(engine, index, page_number, page.Count);
    page_number = page.Items[page.Count].ChildRef;
  }
  if (index.Depth > 0) {
    const IndexPage* page = &StepPage(engine, index);
    while (index.Depth > 1 && index.Path[index.Depth].item == 0) {
      --index.Depth;
      page = &StepPage(engine, index);
    }
    const PathStep& step = index.Path[index.Depth];
    if (step.item > 0) {
      key = page->Items[step.item].Key();
      recNo = page->Items[step.item].RecRef;
    } else {
      index.Depth = 0;
    }
  }
  engine.OK = index.Depth > 0;
}

}  // namespace db
