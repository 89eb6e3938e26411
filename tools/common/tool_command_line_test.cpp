/*
 * Checks how arguments are split into flags, file names and an error. All names are kept here,
 * even a third one.
 */
#include "tools/common/tool_command_line.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(ParseToolCommandLine, TakesHelpAndVersionAnywhereAndTheNamesInOrder) {
  const ToolCommandLine line = ParseToolCommandLine({"in.txt", "--version", "out.txt", "x"});
  EXPECT_TRUE(line.version);
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.names, (std::vector<std::string>{"in.txt", "out.txt", "x"}));
  EXPECT_EQ(line.error, "");
  EXPECT_TRUE(ParseToolCommandLine({"--help"}).help);
}

TEST(ParseToolCommandLine, RefusesOtherDoubleDashOptionsAndTheSeed) {
  EXPECT_EQ(ParseToolCommandLine({"--force", "a", "b"}).error, "unknown option --force");
  EXPECT_EQ(ParseToolCommandLine({"--seed", "4", "a", "b"}).error, "unknown option --seed");
  // A seed without its number gives the same message as one with it, so the user is not asked for
  // a number.
  EXPECT_EQ(ParseToolCommandLine({"a", "b", "--seed"}).error, "unknown option --seed");
  // A single dash or a slash starts a file name.
  EXPECT_EQ(ParseToolCommandLine({"-a", "/o"}).names, (std::vector<std::string>{"-a", "/o"}));
}

}  // namespace
}  // namespace tools
