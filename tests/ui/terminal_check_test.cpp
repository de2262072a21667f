/*
 * Feeds TerminalProblem two terminal flags and a TERM value, expecting no message for usable
 * combinations and a one-line message for the others.
 */
#include "ui/terminal_check.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(TerminalCheck, NeedsTwoTtysAndARealTerminalType) {
  EXPECT_EQ(TerminalProblem(true, true, "xterm-256color"), std::nullopt);
  EXPECT_EQ(TerminalProblem(true, true, "linux"), std::nullopt);
  const struct {
    bool in, out;
    const char* term;
    const char* says;
  } problems[] = {
      {false, true, "xterm", "standard input is not a terminal"},
      {true, false, "xterm", "standard output is not a terminal"},
      {true, true, nullptr, "TERM is not set"},
      {true, true, "", "TERM is not set"},
      {true, true, "dumb", "TERM=dumb"},
  };
  for (const auto& p : problems) {
    const std::optional<std::string> problem = TerminalProblem(p.in, p.out, p.term);
    // ASSERT rather than EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(problem.has_value()) << p.says;
    EXPECT_NE(problem->find(p.says), std::string::npos) << *problem;
    EXPECT_EQ(problem->find('\n'), std::string::npos) << "one line";
    // rfind limited to position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(problem->rfind("sagekeep: ", 0), 0u) << *problem;
  }
}

}  // namespace
}  // namespace ui
