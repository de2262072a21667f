/*
 * Checks how PrintSpooler gathers a document and hands it to a print command, using a scripted
 * process runner in place of real processes. Write collects text and Close turns it into one run,
 * whose program, arguments, input and time limit the runner records. Answers given to the runner
 * beforehand decide how a run ends, and error() then holds the message for the user. The command
 * comes from an environment variable, which ScopedEnv sets for the length of a block.
 */
#include "ui/print_spooler.h"

#include <gtest/gtest.h>

#include "testing/scripted_process_runner.h"
#include "tests/support/scoped_env.h"

namespace ui {
namespace {

using os::testing::ScopedEnv;
using Ending = os::RunOutcome::Ending;

// The print command "fakelp", found at /opt/fakelp; nothing really runs.
class PrintSpoolerTest : public ::testing::Test {
 protected:
  PrintSpoolerTest() { processes_.Install("fakelp", "/opt/fakelp"); }
  os::ScriptedProcessRunner processes_;
};

TEST_F(PrintSpoolerTest, DocumentGoesToTheInputAsUtf8AndNeverIntoTheArguments) {
  PrintSpooler spooler({"fakelp", "-o", "raw"}, std::chrono::milliseconds(500), processes_);
  // Full of shell syntax on purpose: it has to arrive in the input character for character and
  // leave the argument list untouched.
  const std::string record_text = "Bob; touch pwned $(id) `id` |x";
  spooler.Write("     " + record_text + "\r\n");
  // Code page 437 bytes: C9 CD BB are the double box characters and 82 is é. The expected input
  // below holds them as UTF-8, with the line end and form feed unchanged.
  spooler.Write("\xC9\xCD\xBB caf\x82\r\n\f");
  ASSERT_TRUE(spooler.Close()) << spooler.error();
  ASSERT_EQ(processes_.runs().size(), 1u);
  const auto& run = processes_.runs().front();
  EXPECT_EQ(run.program, "/opt/fakelp");
  EXPECT_EQ(run.arguments, (std::vector<std::string>{"-o", "raw"}));
  EXPECT_EQ(run.input, "     " + record_text + "\r\n╔═╗ café\r\n\f");
  EXPECT_EQ(run.time_limit, std::chrono::milliseconds(500));

  // The same spooler is used again after Close, so its buffer must have been emptied.
  spooler.Write("second\f");
  ASSERT_TRUE(spooler.Close());
  EXPECT_EQ(processes_.runs().back().input, "second\f") << "the first document is gone";
}

TEST_F(PrintSpoolerTest, CommandFromTheSettingSplitOnBlanks) {
  EXPECT_EQ(SplitPrintCommand("  lp  -d\tdesk  "), (std::vector<std::string>{"lp", "-d", "desk"}));
  // An empty or blank setting still yields a command, so the result has at least one word.
  EXPECT_EQ(SplitPrintCommand(""), std::vector<std::string>{"lp"});
  EXPECT_EQ(SplitPrintCommand(" \t "), std::vector<std::string>{"lp"});
  {
    // The inner block ends the unset state before the variable gets its value below.
    ScopedEnv unset("SAGEKEEP_PRINT_COMMAND", std::nullopt);
    EXPECT_EQ(PrintCommand(), std::vector<std::string>{"lp"});
  }
  ScopedEnv setting("SAGEKEEP_PRINT_COMMAND", "fakelp  -d desk");
  PrintSpooler spooler(PrintCommand(), kPrintTimeLimit, processes_);
  spooler.Write("page\f");
  ASSERT_TRUE(spooler.Close()) << spooler.error();
  EXPECT_EQ(processes_.runs().back().arguments, (std::vector<std::string>{"-d", "desk"}));
}

TEST_F(PrintSpoolerTest, FailuresAreReportedNotHidden) {
  // The status appears in the message for an exit or a signal; the detail text follows the colon
  // in the last three cases.
  const struct {
    Ending ending;
    int status;
    const char* detail;
    const char* error;
  } cases[] = {
      {Ending::kExited, 3, "", "the print command ended with status 3"},
      {Ending::kSignalled, 9, "", "the print command was stopped by signal 9"},
      {Ending::kTimedOut, 0, "", "the print command did not finish within 300 ms"},
      {Ending::kInputFailed, 0, "No space left on device",
       "the document could not be prepared: No space left on device"},
      {Ending::kStartFailed, 0, "Resource temporarily unavailable",
       "the print command could not be started: Resource temporarily unavailable"},
      {Ending::kLost, 0, "No child processes", "the print command was lost: No child processes"},
  };
  for (const auto& c : cases) {
    // The answer has to be in place before Close, which is what starts the run.
    processes_.Answer({c.ending, c.status, c.detail});
    PrintSpooler spooler({"fakelp"}, std::chrono::milliseconds(300), processes_);
    spooler.Write("x");
    EXPECT_FALSE(spooler.Close());
    EXPECT_EQ(spooler.error(), c.error);
  }
  // A limit of whole seconds is worded in seconds: 60000 ms becomes "60 seconds", while 300 above
  // stays "300 ms".
  PrintSpooler whole_seconds({"fakelp"}, std::chrono::milliseconds(60000), processes_);
  processes_.Answer({Ending::kTimedOut, 0, ""});
  whole_seconds.Write("x");
  EXPECT_FALSE(whole_seconds.Close());
  EXPECT_EQ(whole_seconds.error(), "the print command did not finish within 60 seconds");

  // The count is taken here so that the last check can show that neither spooler below started a
  // run.
  const std::size_t runs = processes_.runs().size();
  PrintSpooler missing({"no-such-command"}, kPrintTimeLimit, processes_);
  missing.Write("x");
  EXPECT_FALSE(missing.Close());
  EXPECT_EQ(missing.error(), "the print command \"no-such-command\" was not found");
  PrintSpooler empty({"no-such-command"}, kPrintTimeLimit, processes_);
  EXPECT_TRUE(empty.Close()) << "nothing to print is not a failure";
  EXPECT_EQ(processes_.runs().size(), runs) << "nothing was run";
}

TEST_F(PrintSpoolerTest, PrinterStatusTellsWhetherTheCommandCanBeFound) {
  // Status 0 means found and 2 not found. Just the first word is looked up, so "missing fakelp"
  // gives 2 although its second word is installed.
  const struct {
    std::string command;
    int status;
  } cases[] = {
      {"fakelp", 0},         {"fakelp -d x", 0},
      {"/opt/fakelp", 0},    {"", 2},  // "lp", which is not there
      {"missing fakelp", 2},
  };
  for (const auto& c : cases) {
    ScopedEnv command("SAGEKEEP_PRINT_COMMAND", c.command.c_str());
    EXPECT_EQ(PrinterStatus(processes_), c.status) << c.command;
  }
  ScopedEnv command("SAGEKEEP_PRINT_COMMAND", "missing");
  ResetPrinter();
  EXPECT_EQ(PrinterStatus(processes_), 2);
  // Neither asking for the status nor resetting the printer may start a process.
  EXPECT_TRUE(processes_.runs().empty());
}

}  // namespace
}  // namespace ui
