/*
 * Runs real child processes through PosixProcessRunner and compares what comes back as a
 * RunOutcome. The tests write small scripts into a temporary directory, and some scripts leave
 * files there, such as the input they got or the id of a child, which the test reads once Run has
 * returned. The checks therefore depend on Run not returning before the program has ended. The
 * last test covers FindProgram, with PATH replaced for one lookup at a time.
 */
#include "os/posix_process_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_directory.h"

namespace os {
namespace {

namespace fs = std::filesystem;
using Ending = RunOutcome::Ending;

// A file that cannot be opened gives an empty string, which ProcessEnds takes as the sign that the
// process is gone.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Far more than the quick scripts need, so that a busy machine does not turn a normal ending into
// kTimedOut.
constexpr std::chrono::milliseconds kLimit{60000};

// A temporary directory for little shell scripts that stand for programs.
class PosixProcessRunnerTest : public ::testing::Test {
 protected:
  std::string WriteScript(const std::string& name, const std::string& body) {
    const fs::path path = dir_.path() / name;
    // The unnamed stream closes at the end of this statement. The script must be flushed and no
    // longer open for writing when it is started, since Linux can refuse to exec a file that is
    // open for writing.
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
    return path.string();
  }

  testing::TempDirectory dir_;
  PosixProcessRunner runner_;
};

TEST_F(PosixProcessRunnerTest, InputGoesToStdinAndTheArgumentsAsGivenWithoutAShell) {
  // Copies its input to "input" and its arguments, one a line, to "arguments".
  const std::string program =
      WriteScript("copy", "cat > \"$1/input\"\nprintf '%s\\n' \"$@\" > \"$1/arguments\"\n");
  // Were a shell to read this argument, the semicolon would start a touch that creates "pwned" and
  // $(id) would be expanded. The test looks for both effects: the text must arrive unchanged and
  // the file must not exist.
  const std::string shell_text = "; touch " + (dir_.path() / "pwned").string() + " $(id) |x";
  // The length is given because the NUL before "end" would otherwise cut the string short. The
  // literal spells 14 bytes, and 15 takes in its closing NUL as well, so the input also ends in a
  // zero byte.
  const std::string input = std::string("bytes \x01\r\n\f\0end", 15);
  EXPECT_EQ(runner_.Run(program, {dir_.path().string(), shell_text}, input, kLimit),
            (RunOutcome{Ending::kExited, 0, ""}));
  EXPECT_EQ(ReadFile(dir_.path() / "input"), input);
  EXPECT_EQ(ReadFile(dir_.path() / "arguments"), dir_.path().string() + "\n" + shell_text + "\n");
  EXPECT_FALSE(fs::exists(dir_.path() / "pwned"));
}

TEST_F(PosixProcessRunnerTest, TellsHowTheProgramEnded) {
  const struct {
    std::string body;
    RunOutcome outcome;
  } cases[] = {
      {"cat > /dev/null\nexit 3\n", {Ending::kExited, 3, ""}},
      {"echo noise\necho more >&2\n", {Ending::kExited, 0, ""}},
      {"kill -9 $$\n", {Ending::kSignalled, 9, ""}},
  };
  for (const auto& c : cases) {
    // The second and third scripts never read their "x"; input left unread must not change the
    // outcome. Output on either stream leaves the last field empty.
    EXPECT_EQ(runner_.Run(WriteScript("program", c.body), {}, "x", kLimit), c.outcome) << c.body;
  }
  EXPECT_EQ(runner_.Run((dir_.path() / "missing").string(), {}, "x", kLimit),
            (RunOutcome{Ending::kExited, 127, ""}))
      << "a program that exec cannot start ends as the shells report it";
}

// True once process `pid` has ended (gone, or a zombie waiting for its
// new parent), looked for during at most a few seconds.
bool ProcessEnds(const std::string& pid) {
  // 300 tries with 10 ms between them make about 3 seconds.
  for (int tries = 0; tries < 300; ++tries) {
    std::string stat = ReadFile(fs::path("/proc") / pid / "stat");
    // The line reads like "4242 (sleep) S 1 ...". The name in parentheses may itself hold blanks
    // or parentheses, so the state letter is found two places after the last one.
    const std::size_t paren = stat.rfind(')');
    if (stat.empty() || paren == std::string::npos || stat.substr(paren + 2, 1) == "Z") return true;
    usleep(10000);
  }
  return false;
}

TEST_F(PosixProcessRunnerTest, AProgramThatHangsIsKilledWithItsGroupAtTheTimeLimit) {
  // The script starts a long sleep of its own: the whole group must end.
  const std::string hanging =
      WriteScript("hanging", "sleep 120 &\necho $! > \"$1/sleeper\"\nwait\n");
  // 300 ms must be enough for the shell to start sleep and write its id, yet far below the 120
  // seconds that sleep would last.
  EXPECT_EQ(runner_.Run(hanging, {dir_.path().string()}, "page\f", std::chrono::milliseconds(300)),
            (RunOutcome{Ending::kTimedOut, 0, ""}));
  std::string sleeper = ReadFile(dir_.path() / "sleeper");
  ASSERT_FALSE(sleeper.empty());
  // With the line end kept, the path under /proc would name nothing and ProcessEnds would report
  // success at once.
  sleeper.pop_back();  // the line end
  EXPECT_TRUE(ProcessEnds(sleeper)) << "the program's own child was left running";
}

TEST_F(PosixProcessRunnerTest, FindsProgramsAsExecWouldRunThem) {
  const std::string program = WriteScript("prog", "exit 0\n");
  const std::string here = dir_.path().string();
  // A name with a slash is checked as it stands, whatever PATH says; a bare name is joined to the
  // PATH entries. The empty name must find nothing, although joined to an entry it would name the
  // directory itself.
  const struct {
    std::string name;
    std::string path;
    std::optional<std::string> found;
  } cases[] = {
      {program, "/nonexistent", program},
      {"prog", here, here + "/prog"},
      {"prog", "/nonexistent:" + here, here + "/prog"},
      {"prog", "/nonexistent", std::nullopt},
      {"missing", here, std::nullopt},
      {here + "/missing", here, std::nullopt},
      {here, "/nonexistent", std::nullopt},  // a directory is not a program
      {"", here, std::nullopt},
  };
  for (const auto& c : cases) {
    testing::ScopedEnv path("PATH", c.path.c_str());
    EXPECT_EQ(runner_.FindProgram(c.name), c.found) << c.name << " with PATH=" << c.path;
  }
  {
    testing::TempWorkingDirectory cwd;
    std::ofstream("prog") << "#!/bin/sh\n";
    chmod("prog", 0755);
    testing::ScopedEnv path("PATH", ":/nonexistent");
    EXPECT_EQ(runner_.FindProgram("prog"), "./prog")
        << "an empty PATH entry is the current directory";
  }
  // The first case above found this same path, so the lost execute permission alone makes the
  // difference.
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(runner_.FindProgram(program), std::nullopt) << "not executable";
}

}  // namespace
}  // namespace os
