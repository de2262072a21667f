// The real program killed with SIGKILL at aimed disk writes of an add made
// through the screens (one that splits every index) and of the close after
// it, by the tracer's fault injection; skipped where strace is missing or
// may not trace. The database is then opened again through the program, and
// the files it leaves must have indexes that hold exactly the keys of the
// live records, with every confirmed character there.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "characters/character_store.h"
#include "characters/database.h"
#include "opening/screen_open_decisions.h"
#include "tests/characters/index_agreement.h"
#include "tests/e2e/database_on_disk.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/interface_fixture.h"

namespace e2e {
namespace {

constexpr char kMenuText[] = " Quit to DOS";
constexpr char kAdded[] = "Zed the Last";
constexpr int kSeeded = 26;  // every index one full page: the next add splits all four

bool StraceWorks() { return RunCommand("strace -o /dev/null true").status == 0; }

// The leak check of a sanitized build cannot run under a tracer.
const std::vector<std::string> kTracedEnvironment = {"ASAN_OPTIONS=detect_leaks=0"};

// Stored with the engine, as a database the referee already keeps.
void SeedDatabase(const std::filesystem::path& directory) {
  os::PosixFileSystem files;
  db::Engine engine{files};
  engine.ExitProgram = [](int status) {
    throw std::runtime_error("seeding stopped with status " + std::to_string(status));
  };
  db::StartEngine(engine);
  ui::testing::InterfaceFixture ui;
  characters::Database database;
  ASSERT_TRUE(
      opening::OpenDatabase(ui.interface, engine, database, (directory / "CAMP.DAT").string()));
  characters::CharacterStore store(engine, database);
  for (int i = 1; i <= kSeeded; ++i) {
    characters::CharacterRecord record = characters::NewCharacter();
    record.Name.Assign("Hero " + std::to_string(100 + i));
    record.Race.Assign("Race " + std::to_string(100 + i));
    record.Class.Assign("Class " + std::to_string(100 + i));
    record.PCStatus.Assign(std::to_string(100 + i));
    store.Add(record);
  }
  store.Flush();
  characters::CloseDatabase(engine, database);
}

// The pwrite64 calls a trace log holds so far.
int WritesLogged(const std::filesystem::path& log) {
  std::ifstream in(log);
  int writes = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(" pwrite64(") != std::string::npos) ++writes;
  }
  return writes;
}

// The number (from 1) of the first pwrite64 after `after` that writes the
// change marker's `state` ("0" or "1"); 0 when there is none.
int MarkerWrite(const std::filesystem::path& log, int after, char state) {
  const std::string marker = std::string(", \"") + state + "\", 1, 0)";
  std::ifstream in(log);
  int writes = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(" pwrite64(") == std::string::npos) continue;
    if (++writes > after && line.find(marker) != std::string::npos) return writes;
  }
  return 0;
}

// How far a run through the screens got before the program ended.
enum class Reached { kNothing, kAddConfirmed, kQuit };

class KillE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    SAGEKEEP_REQUIRE_TMUX();
    if (!StraceWorks()) GTEST_SKIP() << "strace is missing or may not trace here";
  }

  // Waits for `text`; false when the program ended first.
  static bool Reach(TmuxSession& tmux, const std::string& text) {
    tmux.WaitUntil([&] { return tmux.Dead() || tmux.Screen().find(text) != std::string::npos; });
    return !tmux.Dead() && tmux.Screen().find(text) != std::string::npos;
  }

  static bool ReachPage(TmuxSession& tmux, int page) {
    const std::string title = "[ Character Sheet - Page " + std::to_string(page) + " ]";
    tmux.WaitUntil([&] {
      const std::string screen = tmux.Screen();
      return tmux.Dead() ||
             (screen.find(title) != std::string::npos &&
              (page != 1 || (screen.find(" Edit Keys ") != std::string::npos &&
                             screen.find("Are these rolls okay?") == std::string::npos)));
    });
    return !tmux.Dead();
  }

  // Opens CAMP, adds one character with a new key in every index, then
  // quits; `before_store` runs just before the last page is saved, and
  // `stored` once the add is confirmed.
  static Reached AddAndQuit(TmuxSession& tmux, const std::function<void()>& before_store = {},
                            const std::function<void()>& stored = {}) {
    if (!Reach(tmux, kMenuText)) return Reached::kNothing;
    tmux.Type("g");
    if (!Reach(tmux, "Enter name of database:")) return Reached::kNothing;
    tmux.Type("camp");
    tmux.SendKeys("Enter");
    if (!Reach(tmux, "Database:  CAMP.DAT")) return Reached::kNothing;
    tmux.Type("a");
    if (!Reach(tmux, "Do you want to automatically generate your character?")) {
      return Reached::kNothing;
    }
    tmux.Type("n");
    if (!ReachPage(tmux, 1)) return Reached::kNothing;
    for (const char* entry : {kAdded, "pc", "dwarf", "", "", "", "", "", "", "", "Fighter"}) {
      if (*entry != '\0') tmux.Type(entry);
      tmux.SendKeys("Enter");
    }
    tmux.SendKeys("F10");
    if (!ReachPage(tmux, 2)) return Reached::kNothing;
    tmux.SendKeys("F10");
    if (!Reach(tmux, "Do you wish to wish to update XPs?")) return Reached::kNothing;
    tmux.Type("n");
    for (int page : {3, 4}) {
      if (!ReachPage(tmux, page)) return Reached::kNothing;
      if (page == 4 && before_store) before_store();
      tmux.SendKeys("F10");
    }
    if (!Reach(tmux, "Add another character? (Y/N)")) return Reached::kNothing;
    if (stored) stored();
    tmux.Type("n");
    if (!Reach(tmux, kMenuText)) return Reached::kAddConfirmed;
    tmux.Type("q");
    tmux.WaitForExit();
    return tmux.ExitStatus() == 0 ? Reached::kQuit : Reached::kAddConfirmed;
  }

  static std::vector<std::string> Traced(const std::filesystem::path& log,
                                         const std::string& injection) {
    std::vector<std::string> strace = {"strace",     "-f", "-qq",           "-o",
                                       log.string(), "-e", "trace=pwrite64"};
    if (!injection.empty()) strace.insert(strace.end(), {"-e", injection});
    return strace;
  }

  // Opens CAMP through the program and quits; true when the program said
  // the indexes are built again.
  static bool ReopenThroughTheProgram(const std::filesystem::path& directory) {
    TmuxSession tmux(directory, {"-S"});
    EXPECT_TRUE(Reach(tmux, kMenuText)) << tmux.Screen();
    tmux.Type("g");
    EXPECT_TRUE(Reach(tmux, "Enter name of database:")) << tmux.Screen();
    tmux.Type("camp");
    tmux.SendKeys("Enter");
    tmux.WaitUntil([&] {
      const std::string screen = tmux.Screen();
      return screen.find("the indexes are built again") != std::string::npos ||
             screen.find("Database:  CAMP.DAT") != std::string::npos;
    });
    const bool rebuilt = tmux.Screen().find("the indexes are built again") != std::string::npos;
    if (rebuilt) tmux.SendKeys("Enter");
    EXPECT_TRUE(Reach(tmux, "Database:  CAMP.DAT")) << tmux.Screen();
    EXPECT_TRUE(Reach(tmux, kMenuText)) << tmux.Screen();
    tmux.Type("q");
    EXPECT_TRUE(tmux.WaitForExit()) << tmux.Screen();
    EXPECT_EQ(tmux.ExitStatus(), 0);
    return rebuilt;
  }

  static std::set<std::string> LiveNames(const std::filesystem::path& directory) {
    EngineOnDisk disk;
    std::set<std::string> names;
    for (const auto& record : disk.Records(directory / "CAMP.DAT")) {
      if (record) names.insert(record->Name.Value());
    }
    return names;
  }

  static characters::testing::FileBytes Bytes(const std::filesystem::path& path) {
    const std::string text = FileBytes(path);
    return {text.begin(), text.end()};
  }
};

TEST_F(KillE2e, AKillAtAnAimedWriteOfAnAddOrOfTheCloseLeavesIndexesThatAgreeWithTheRecords) {
  // A run without a kill numbers the writes: the add's, from the marker's
  // "1" to the last, which has returned once "Add another character?" is
  // up; then the close's, whose index syncs come before the marker's "0".
  int first_of_add = 0, last_of_add = 0, settled_mark = 0;
  {
    TempDirectory here;
    ASSERT_NO_FATAL_FAILURE(SeedDatabase(here.path()));
    const std::filesystem::path log = here.path() / "trace.log";
    TmuxSession tmux(here.path(), {"-S"}, kTracedEnvironment, Launch::kInPane, Traced(log, ""));
    ASSERT_TRUE(tmux.started());
    int before_add = 0;
    ASSERT_EQ(AddAndQuit(
                  tmux, [&] { before_add = WritesLogged(log); },
                  [&] { last_of_add = WritesLogged(log); }),
              Reached::kQuit)
        << tmux.Screen();
    first_of_add = MarkerWrite(log, before_add, '1');
    ASSERT_EQ(first_of_add, before_add + 1) << "the add does not begin with the marker";
    settled_mark = MarkerWrite(log, last_of_add, '0');
    ASSERT_GT(settled_mark, last_of_add + 1) << "the close settles nothing";
    ASSERT_GT(last_of_add, first_of_add + 10) << "the add splits no index";
  }
  struct Aim {
    const char* what;
    int write;
    bool confirmed;
  };
  const Aim aims[] = {
      {"the add's first write (the marker)", first_of_add, false},
      {"a write in the middle of the add", (first_of_add + last_of_add) / 2, false},
      {"the add's last write", last_of_add, false},
      {"the close's first write", last_of_add + 1, true},
      {"the close's settled mark", settled_mark, true},
  };
  for (const Aim& aim : aims) {
    SCOPED_TRACE(std::string("kill before ") + aim.what + ", pwrite64 number " +
                 std::to_string(aim.write));
    TempDirectory here;
    ASSERT_NO_FATAL_FAILURE(SeedDatabase(here.path()));
    const std::set<std::string> seeded = LiveNames(here.path());
    Reached reached = Reached::kNothing;
    {
      TmuxSession tmux(here.path(), {"-S"}, kTracedEnvironment, Launch::kInPane,
                       Traced(here.path() / "trace.log",
                              "inject=pwrite64:signal=SIGKILL:when=" + std::to_string(aim.write)));
      ASSERT_TRUE(tmux.started());
      reached = AddAndQuit(tmux);
      ASSERT_TRUE(tmux.WaitForExit()) << tmux.Screen();
      EXPECT_NE(tmux.ExitStatus(), 0) << "the program was not killed";
    }
    EXPECT_EQ(reached != Reached::kNothing, aim.confirmed);
    const bool rebuilt = ReopenThroughTheProgram(here.path());
    EXPECT_EQ(rebuilt, aim.write != first_of_add);  // the kill came after the marker's "1"
    EXPECT_EQ(characters::testing::IndexDisagreement(
                  Bytes(here.path() / "CAMP.DAT"),
                  {Bytes(here.path() / "CAMP.NDX"), Bytes(here.path() / "CAMP.RDX"),
                   Bytes(here.path() / "CAMP.CDX"), Bytes(here.path() / "CAMP.SDX")}),
              "");
    std::set<std::string> names = LiveNames(here.path());
    if (aim.confirmed) {
      EXPECT_EQ(names.count(kAdded), 1u);
    }
    names.erase(kAdded);
    EXPECT_EQ(names, seeded);
  }
}

}  // namespace
}  // namespace e2e
