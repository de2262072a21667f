// The browse's edit and delete act on the record it shows, by number: with
// two characters of one name, with index entries left for freed records, and
// after an abandoned edit.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "browse/delete_character.h"
#include "characters/character_store.h"
#include "db/data_file.h"
#include "sheet/sheet_editor.h"
#include "tests/browse/browse_fixture.h"

namespace browse::testing {
namespace {

const std::string kEnter = K(ui::kEnter), kDown = K(ui::kDown), kUp = K(ui::kUp);
const std::string kSnapKey = K(kSnap);
// Page 1 of the edit: the race becomes Dwarf, saved.
const std::string kDwarfEdit = K(ui::kF1) + K(ui::kDown, 2) + "Dwarf" + K(ui::kF10) + K(ui::kEsc);

class RecordsByNumberTest : public BrowseTest {
 protected:
  // (record number, name, race) of every live record.
  using Live = std::vector<std::tuple<std::int32_t, std::string, std::string>>;

  // An empty database CAMP in place of the one before.
  void Fresh() {
    characters::CloseDatabase(engine, database);
    for (const os::FileInfo& entry : files.List(".").entries) files.Remove(entry.name);
    OpenDatabase();
    snapshots.clear();
  }
  // Stores a character as the store does: a name already taken gets no
  // name key, as an earlier release could leave it.
  std::int32_t Store(const std::string& name, const std::string& race, int level) {
    characters::CharacterRecord record = characters::NewCharacter();
    record.Name.Assign(name);
    record.Race.Assign(race);
    record.Level = static_cast<std::uint8_t>(level);
    return characters::CharacterStore(engine, database).Add(record);
  }
  Live LiveRecords() {
    Live live;
    for (const auto& [number, record] : Records()) {
      live.emplace_back(number, record.Name.Value(), record.Race.Value());
    }
    return live;
  }
};

TEST_F(RecordsByNumberTest, EditAndDeleteActOnTheDuplicateShown) {
  const std::string kByName = "n" + std::string("elmorul") + kEnter;
  const std::string kByLevel = "l" + std::string("5") + kEnter + "e";
  const struct {
    const char* what;
    std::string keys;
    Live live;
    KeyList names;
    KeyList races;
  } cases[] = {
      {"name search, delete", kByName + "dy", {{2, "Elmorul", "Elf"}}, {}, {{"ELF", 2}}},
      {"name search, edit",
       kByName + "e" + kDwarfEdit,
       {{1, "Elmorul", "Dwarf"}, {2, "Elmorul", "Elf"}},
       {{"ELMORUL", 1}},
       {{"DWARF", 1}, {"ELF", 2}}},
      {"level search, delete",
       kByLevel + "dy",
       {{1, "Elmorul", "Human"}},
       {{"ELMORUL", 1}},
       {{"HUMAN", 1}}},
      {"level search, edit",
       kByLevel + "e" + kDwarfEdit,
       {{1, "Elmorul", "Human"}, {2, "Elmorul", "Dwarf"}},
       {{"ELMORUL", 1}},
       {{"DWARF", 2}, {"HUMAN", 1}}},
      {"level search, rename",
       kByLevel + "e" + K(ui::kF1) + "Zora" + K(ui::kF10) + K(ui::kEsc),
       {{1, "Elmorul", "Human"}, {2, "Zora", "Elf"}},
       {{"ELMORUL", 1}, {"ZORA", 2}},
       {{"ELF", 2}, {"HUMAN", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Store("Elmorul", "Human", 1);
    Store("Elmorul", "Elf", 5);
    ASSERT_EQ(Keys(0), (KeyList{{"ELMORUL", 1}}));  // the second has no name key
    Flush();
    Type(c.keys + "q");
    ASSERT_TRUE(Browse());
    EXPECT_EQ(LiveRecords(), c.live);
    EXPECT_EQ(Keys(0), c.names);
    EXPECT_EQ(Keys(1), c.races);
  }
}

TEST_F(RecordsByNumberTest, SearchesAndStepsPassOverAKeyWhoseRecordIsFree) {
  const struct {
    std::string keys;
    std::vector<std::string> shown;
  } cases[] = {
      // BOB's key names the freed record: the search goes on to CARL.
      {"n" + std::string("bob") + kEnter + kSnapKey + "n", {Dotted(" Player not found! ")}},
      {"n" + std::string("a") + kEnter + kDown + kSnapKey + kUp + kSnapKey + "q",
       {Name("Carl"), Name("Anna")}},
      {"r" + std::string("el") + kEnter + kSnapKey + kUp + kSnapKey + "q",
       {Name("Carl"), Dotted(" Beginning of Database ")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Fresh();
    AddStored("Anna", "Human");
    AddStored("Bob", "Elf");
    AddStored("Carl", "Elf");
    db::DeleteRec(engine, database.CharacterFile, 2);  // Bob's keys stay behind
    Flush();
    Type(c.keys);
    ASSERT_TRUE(Browse());
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < snapshots.size(); ++i) shown.push_back(Message(i));
    EXPECT_EQ(shown, c.shown);
    // The freed slot is still the free chain's: the next character takes it.
    EXPECT_EQ(Store("Dora", "Human", 1), 2);
  }
}

TEST_F(RecordsByNumberTest, EditAndDeleteRefuseARecordNoLongerHoldingTheCharacter) {
  const struct {
    const char* what;
    std::int32_t number;
    std::string key_in_memory;
    std::string message;
  } cases[] = {
      {"a freed slot", 2, "BOB", "* Poof! *"},
      {"past the end", 4, "BOB", "* Poof! *"},
      {"another name", 3, "BOB", "Changed! Nothing deleted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    AddStored("Anna", "Human");
    AddStored("Bob", "Elf");
    AddStored("Carl", "Elf");
    db::DeleteRec(engine, database.CharacterFile, 2);
    Flush();
    const Live before = LiveRecords();
    EXPECT_FALSE(sheet::EditCurrentCharacter(context, c.key_in_memory, c.number));
    BrowseState state;
    state.CurrentRecNo = c.number;
    state.KeyInMemory = c.key_in_memory;
    Type("y" + std::string("x"));  // the x ends the pause and stays unread
    DeleteCharacter(context, state);
    EXPECT_EQ(Row(11).substr(24, 30), Name(c.message));
    EXPECT_TRUE(state.KeyInMemory.empty());
    EXPECT_EQ(LiveRecords(), before);
    // Freed once only: the next two characters take slot 2, then a new slot.
    EXPECT_EQ(Store("Dora", "Human", 1), 2);
    EXPECT_EQ(Store("Emma", "Human", 1), 4);
  }
}

TEST_F(RecordsByNumberTest, AfterAnAbandonedEditTheCommandsActOnTheStoredCharacter) {
  // All pages, Bob renamed Robert on page 1, abandoned on page 3.
  const std::string kAbandoned = "n" + std::string("bob") + kEnter + "e" + K(ui::kEnter) +
                                 "Robert" + K(ui::kF10) + K(ui::kF10) + "n" + K(ui::kEsc) + " ";
  std::vector<std::string> printed;
  browse.print_sheet = [&](const characters::CharacterRecord& record) {
    printed.push_back(record.Name.Value());
  };
  const struct {
    std::string keys;
    Live live;
    std::vector<std::string> printed;
  } cases[] = {
      {"d" + kSnapKey + "y", {{1, "Anna", "Human"}}, {}},
      {"e" + kDwarfEdit, {{1, "Anna", "Human"}, {2, "Bob", "Dwarf"}}, {}},
      {"p", {{1, "Anna", "Human"}, {2, "Bob", "Elf"}}, {"Bob"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Fresh();
    printed.clear();
    AddStored("Anna", "Human");
    AddStored("Bob", "Elf");
    Flush();
    Type(kAbandoned + c.keys + "q");
    ASSERT_TRUE(Browse());
    EXPECT_EQ(LiveRecords(), c.live);
    EXPECT_EQ(printed, c.printed);
    if (!snapshots.empty()) {
      EXPECT_NE(SnapText(0, 1, 11, 80).find("delete BOB?"), std::string::npos);
    }
    ExpectFilesAgree();
  }
}

}  // namespace
}  // namespace browse::testing
