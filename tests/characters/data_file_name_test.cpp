/*
 * Runs typed database names through DataFileNameFor: outer spaces go, the last extension gives way
 * to .DAT, and an empty name or a bare directory yields the pattern *.DAT.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "opening/select_database.h"

namespace characters {
namespace {

using opening::DataFileNameFor;

TEST(FileNamesTest, TypedNamesBecomeDataFileNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"CAMP", "CAMP.DAT"},     {"CAMP.XYZ", "CAMP.DAT"},   {"", "*.DAT"},
      {"  CAMP ", "CAMP.DAT"},  {"MY CAMP", "MY CAMP.DAT"}, {"C*", "C*.DAT"},
      {"../", "../*.DAT"},      {"..", "../*.DAT"},         {".", "./*.DAT"},
      {"SUB/X.Y", "SUB/X.DAT"}, {"A.B.C", "A.B.DAT"},       {"   ", "*.DAT"},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(DataFileNameFor(typed), name) << typed;
}

}  // namespace
}  // namespace characters
