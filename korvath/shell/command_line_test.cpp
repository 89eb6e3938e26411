#include "korvath/shell/command_line.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

TEST(CommandLine, OptionsComeOutFirstThenNoIniOnTheFirstRemaining) {
  CommandLine a = ParseCommandLine({"--seed", "12", "noini"});
  EXPECT_EQ(a.seed, 12u);
  EXPECT_TRUE(a.ignoreSettings);
  EXPECT_TRUE(a.error.empty());
  EXPECT_TRUE(ParseCommandLine({"NoIni", "--seed", "3"}).ignoreSettings);
  EXPECT_FALSE(ParseCommandLine({"other", "NOINI"}).ignoreSettings);
  EXPECT_FALSE(ParseCommandLine({}).ignoreSettings);
}

TEST(CommandLine, HelpVersionAndErrors) {
  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).version);
  EXPECT_FALSE(ParseCommandLine({"--seed"}).error.empty());
  EXPECT_FALSE(ParseCommandLine({"--seed", "x1"}).error.empty());
  EXPECT_FALSE(ParseCommandLine({"--colour"}).error.empty());
}

}  // namespace
}  // namespace shell
