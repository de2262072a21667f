// A read-only database in the browse, the listing and the add: searching,
// stepping, viewing and listing work; editing, deleting and adding are
// refused with a notice, and no file changes by a byte.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "browse/list_characters.h"
#include "characters/database.h"
#include "characters/database_lock.h"
#include "characters/read_only.h"
#include "sheet/add_characters.h"
#include "tests/browse/browse_fixture.h"

namespace browse::testing {
namespace {

const std::string kDown = K(ui::kDown), kEnter = K(ui::kEnter), kSnapKey = K(kSnap);
const char* const kFiles[] = {"CAMP.DAT", "CAMP.NDX", "CAMP.RDX", "CAMP.CDX", "CAMP.SDX"};

class ReadOnlyBrowseTest : public BrowseTest {
 protected:
  // CAMP with Anna, Bob and Carl, every file read-only, opened again.
  void SetUp() override {
    OpenDatabase();
    AddStored("Anna", "Human", "Cleric", "PC");
    AddStored("Bob", "Elf", "Thief", "NPC");
    AddStored("Carl", "Elf", "Thug", "NPC");
    Flush();
    characters::CloseDatabase(engine, database);
    for (const char* name : kFiles) files.SetReadOnly(name, true);
    OpenDatabase();
    ASSERT_EQ(characters::ReadOnlyFile(database), "CAMP.DAT");
    before_ = OnDisk();
  }

  std::map<std::string, std::vector<std::uint8_t>> OnDisk() {
    std::map<std::string, std::vector<std::uint8_t>> set;
    for (const os::FileInfo& entry : files.List(".").entries) {
      set[entry.name] = *files.Contents(entry.name);
    }
    return set;
  }

  void ExpectUnchangedAfterClosing() {
    characters::CloseDatabase(engine, database);
    EXPECT_TRUE(OnDisk() == before_);
  }

  std::map<std::string, std::vector<std::uint8_t>> before_;
};

TEST_F(ReadOnlyBrowseTest, SearchStepViewAndListWork) {
  Type("r" + std::string("elf") + kEnter + kSnapKey + kDown + kSnapKey + "v" + kSnapKey + "q" +
       "q");
  ASSERT_TRUE(Browse());
  ASSERT_EQ(snapshots.size(), 3u);
  EXPECT_EQ(Message(0), Name("Bob"));
  EXPECT_EQ(Message(1), Name("Carl"));
  bool carl_on_the_sheet = false;
  for (int y = 1; y <= 25; ++y)
    carl_on_the_sheet |= SnapText(2, 1, y, 80).find("Carl") != std::string::npos;
  EXPECT_TRUE(carl_on_the_sheet);

  Type("f" + kSnapKey + "n");
  ListCharacters(context);
  ASSERT_EQ(snapshots.size(), 4u);
  EXPECT_EQ(SnapText(3, 1, 25, 79), CentredIn("[ Total Players: 3 ]", 79, kDottedFill));
  ExpectUnchangedAfterClosing();
}

TEST_F(ReadOnlyBrowseTest, EditDeleteAndAddAreRefusedBeforeAnythingIsWritten) {
  for (const char* key : {"e", "d"}) {
    SCOPED_TRACE(key);
    snapshots.clear();
    Type("n" + std::string("bob") + kEnter + key + kSnapKey + kDown + kSnapKey + "q");
    ASSERT_TRUE(Browse());
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_NE(SnapText(0, 1, 11, 80).find("CAMP.DAT is read-only."), std::string::npos);
    EXPECT_NE(SnapText(0, 1, 12, 80).find("Characters can be viewed and listed, not changed."),
              std::string::npos);
    EXPECT_EQ(Message(1), Name("Carl"));  // the browse went on where it was
  }
  snapshots.clear();
  Type(kSnapKey);
  sheet::AddCharacters(context);
  EXPECT_TRUE(ui.console.ScriptDone());
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_NE(SnapText(0, 1, 11, 80).find("CAMP.DAT is read-only."), std::string::npos);
  EXPECT_FALSE(flags.AddingCharacter);
  ExpectUnchangedAfterClosing();
}

// Opened read-only because another program holds it: the refusal says so,
// not that a file is read-only.
TEST_F(BrowseTest, AnAddToADatabaseHeldElsewhereIsRefusedNamingTheHolder) {
  OpenDatabase();
  characters::CloseDatabase(engine, database);
  characters::DatabaseLock held;
  ASSERT_EQ(held.Acquire(files, "CAMP.DAT"), characters::LockOutcome::kTaken);
  Type(kEnter);  // " Open it read-only? " Y
  OpenDatabase();
  ASSERT_TRUE(database.HeldElsewhere);
  snapshots.clear();
  Type(kSnapKey);
  sheet::AddCharacters(context);
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_NE(SnapText(0, 1, 11, 80).find("CAMP.DAT is open in another Sagekeep program."),
            std::string::npos)
      << SnapText(0, 1, 11, 80);
  EXPECT_FALSE(flags.AddingCharacter);
  characters::CloseDatabase(engine, database);
  EXPECT_FALSE(database.HeldElsewhere);
}

}  // namespace
}  // namespace browse::testing
