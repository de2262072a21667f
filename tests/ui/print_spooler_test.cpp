#include "ui/print_spooler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_directory.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

using os::testing::ScopedEnv;

// A temporary directory with a fake print command that copies its input to
// "document" and its arguments, one a line, to "arguments".
class PrintSpoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    script_ =
        WriteScript("fakelp", "cat > \"$1/document\"\nprintf '%s\\n' \"$@\" > \"$1/arguments\"\n");
  }

  std::string WriteScript(const std::string& name, const std::string& body) {
    const fs::path path = dir_.path() / name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    chmod(path.c_str(), 0755);
    return path.string();
  }

  os::testing::TempDirectory dir_;
  std::string script_;
};

TEST_F(PrintSpoolerTest, DocumentGoesToStdinAndNeverIntoTheArguments) {
  PrintSpooler spooler({script_, dir_.path().string(), "-o", "raw"});
  const std::string record_text =
      "Bob; touch " + (dir_.path() / "pwned").string() + " $(id) `id` |x";
  spooler.Write("     " + record_text + "\r\n");
  spooler.Write("\xC9\xCD\xBB caf\x82\r\n\f");
  ASSERT_TRUE(spooler.Close()) << spooler.error();
  EXPECT_EQ(ReadFile(dir_.path() / "document"), "     " + record_text + "\r\n╔═╗ café\r\n\f");
  EXPECT_EQ(ReadFile(dir_.path() / "arguments"), dir_.path().string() + "\n-o\nraw\n");
  EXPECT_FALSE(fs::exists(dir_.path() / "pwned"));
}

TEST_F(PrintSpoolerTest, CommandFromTheSettingSplitOnBlanks) {
  EXPECT_EQ(SplitPrintCommand("  lp  -d\tdesk  "), (std::vector<std::string>{"lp", "-d", "desk"}));
  EXPECT_EQ(SplitPrintCommand(""), std::vector<std::string>{"lp"});
  EXPECT_EQ(SplitPrintCommand(" \t "), std::vector<std::string>{"lp"});
  {
    ScopedEnv unset("SAGEKEEP_PRINT_COMMAND", std::nullopt);
    EXPECT_EQ(PrintCommand(), std::vector<std::string>{"lp"});
  }
  ScopedEnv setting("SAGEKEEP_PRINT_COMMAND", (script_ + " " + dir_.path().string()).c_str());
  PrintSpooler spooler;
  spooler.Write("page\f");
  ASSERT_TRUE(spooler.Close()) << spooler.error();
  EXPECT_EQ(ReadFile(dir_.path() / "document"), "page\f");
}

TEST_F(PrintSpoolerTest, FailuresAreReportedNotHidden) {
  PrintSpooler failing({WriteScript("broken", "cat > /dev/null\nexit 3\n")});
  failing.Write("x");
  EXPECT_FALSE(failing.Close());
  EXPECT_NE(failing.error().find("status 3"), std::string::npos) << failing.error();

  PrintSpooler missing({(dir_.path() / "no-such-command").string()});
  missing.Write("x");
  EXPECT_FALSE(missing.Close());
  EXPECT_NE(missing.error().find("not found"), std::string::npos) << missing.error();

  PrintSpooler empty({(dir_.path() / "no-such-command").string()});
  EXPECT_TRUE(empty.Close()) << "nothing to print is not a failure";
}

// True once process `pid` has ended (gone, or a zombie waiting for its
// new parent), looked for during at most a few seconds.
bool ProcessEnds(const std::string& pid) {
  for (int tries = 0; tries < 300; ++tries) {
    std::string stat = ReadFile(fs::path("/proc") / pid / "stat");
    const std::size_t paren = stat.rfind(')');
    if (stat.empty() || paren == std::string::npos || stat.substr(paren + 2, 1) == "Z") return true;
    usleep(10000);
  }
  return false;
}

TEST_F(PrintSpoolerTest, ACommandThatHangsIsKilledAtTheTimeLimit) {
  // The script starts a long sleep of its own: the whole group must end.
  const std::string hanging =
      WriteScript("hanging", "sleep 120 &\necho $! > \"$1/sleeper\"\nwait\n");
  PrintSpooler spooler({hanging, dir_.path().string()}, std::chrono::milliseconds(300));
  spooler.Write("page\f");
  EXPECT_FALSE(spooler.Close());
  EXPECT_EQ(spooler.error(), "the print command did not finish within 300 ms");
  std::string sleeper = ReadFile(dir_.path() / "sleeper");
  ASSERT_FALSE(sleeper.empty());
  sleeper.pop_back();  // the line end
  EXPECT_TRUE(ProcessEnds(sleeper)) << "the command's own child was left running";
}

TEST_F(PrintSpoolerTest, PrinterStatusTellsWhetherTheCommandCanBeFound) {
  const struct {
    std::string command;
    std::string path;
    int status;
  } cases[] = {
      {script_, "/nonexistent", 0},
      {"fakelp -d x", dir_.path().string(), 0},
      {"fakelp", "/nonexistent:" + dir_.path().string(), 0},
      {"fakelp", "/nonexistent", 2},
      {(dir_.path() / "missing").string(), dir_.path().string(), 2},
      {dir_.path().string(), "/nonexistent", 2},  // a directory is not a program
  };
  for (const auto& c : cases) {
    ScopedEnv command("SAGEKEEP_PRINT_COMMAND", c.command.c_str());
    ScopedEnv path("PATH", c.path.c_str());
    EXPECT_EQ(PrinterStatus(), c.status) << c.command << " with PATH=" << c.path;
  }
  fs::permissions(script_, fs::perms::owner_read | fs::perms::owner_write);
  ScopedEnv command("SAGEKEEP_PRINT_COMMAND", script_.c_str());
  EXPECT_EQ(PrinterStatus(), 2) << "not executable";
  ResetPrinter();
  EXPECT_EQ(PrinterStatus(), 2);
}

}  // namespace
}  // namespace ui
