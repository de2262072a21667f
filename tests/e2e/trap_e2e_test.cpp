// A real fault in the running program: the report file and the black
// window, or the red window where no file can be created; exit code 0.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/e2e/tmux_session.h"

namespace e2e {
namespace {

constexpr char kMenuText[] = " Quit to DOS";  // capture-pane drops trailing blanks
constexpr char kReportName[] = "Sagekeep 6.01.ERR";

class TrapE2e : public ::testing::Test {
 protected:
  void SetUp() override { SAGEKEEP_REQUIRE_TMUX(); }
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(TrapE2e, FaultWritesTheReportShowsTheBlackWindowAndEndsWithZero) {
  TempDirectory here;
  TmuxSession tmux(here.path(), {"-S"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText));
  ASSERT_TRUE(tmux.Signal(SIGSEGV));
  ASSERT_TRUE(tmux.WaitForText("Press any key")) << tmux.Screen();
  const std::vector<std::string> rows = tmux.Rows();
  EXPECT_NE(rows[7].find(" Morvane Faultward "), std::string::npos) << tmux.Screen();
  EXPECT_NE(rows[8].find("A small problem has developed. The"), std::string::npos);
  EXPECT_NE(rows[12].find(kReportName), std::string::npos);
  const std::string report = ReadFile(here.path() / kReportName);
  EXPECT_NE(report.find("    Problem developed while using: Sagekeep 6.01\n"), std::string::npos);
  EXPECT_NE(report.find("    Code    = 204\n"), std::string::npos) << report;
  EXPECT_FALSE(tmux.Dead());  // it waits for a key
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
  EXPECT_EQ(tmux.Screen().find("Morvane Faultward"), std::string::npos);
}

TEST_F(TrapE2e, WithoutAWritableDirectoryTheRedWindowShowsAddressAndCode) {
  // Nothing can be created in /proc, whoever runs the test.
  TmuxSession tmux("/proc", {"-S"});
  ASSERT_TRUE(tmux.WaitForText(kMenuText)) << tmux.Screen();
  ASSERT_TRUE(tmux.Signal(SIGFPE));
  ASSERT_TRUE(tmux.WaitForText("Press any key")) << tmux.Screen();
  const std::vector<std::string> rows = tmux.Rows();
  EXPECT_NE(rows[8].find("A small problem has developed. Please"), std::string::npos)
      << tmux.Screen();
  EXPECT_NE(rows[12].find("  Address = "), std::string::npos);
  EXPECT_NE(rows[13].find("  Code = 200"), std::string::npos);
  EXPECT_EQ(tmux.Screen().find(kReportName), std::string::npos);
  const std::vector<std::string> coloured = tmux.ColouredRows();
  EXPECT_NE(coloured[13].find("\x1b[41m"), std::string::npos) << coloured[13];
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitForExit());
  EXPECT_EQ(tmux.ExitStatus(), 0);
}

}  // namespace
}  // namespace e2e
