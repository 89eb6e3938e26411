/*
 * Checks the parser from argument list to options: a full line, an empty line, and lines that must
 * fail. The error texts are compared whole, so a change to a bound or a wording in the parser has
 * to be made here as well.
 */
#include "korvath/commands/random/random_options.h"

#include <gtest/gtest.h>

namespace batch {
namespace {

using Arguments = std::vector<std::string>;

// Flags stand between options with values, so a value that was not skipped would surface as an
// unknown option. "--xp" is left out because it cannot stand beside "--level".
TEST(ParseRandomOptions, EveryOptionInAnyOrder) {
  const ParsedRandomOptions parsed = ParseRandomOptions(
      {"--json", "--count", "12",      "--mode",        "dm",      "--world", "DS",
       "--race", "Dwarf",   "--class", "Fighter/Thief", "--level", "5",       "--method",
       "3",      "--seed",  "77",      "--short",       "--out",   "party",   "--html"});
  ASSERT_EQ(parsed.error, "");
  const RandomOptions& o = parsed.options;
  EXPECT_EQ(o.count, 12);
  EXPECT_EQ(o.mode, 'D');
  EXPECT_EQ(o.worldCode, "DS");
  EXPECT_EQ(o.raceName, "Dwarf");
  EXPECT_EQ(o.classNames, (Arguments{"Fighter", "Thief"}));
  EXPECT_EQ(o.level, 5);
  EXPECT_FALSE(o.experience);
  EXPECT_EQ(o.method, 3);
  EXPECT_EQ(o.seed, 77u);
  EXPECT_TRUE(o.shortSheet);
  EXPECT_TRUE(o.json);
  EXPECT_TRUE(o.html);
  EXPECT_EQ(o.outFolder, "party");
}

TEST(ParseRandomOptions, DefaultsMakeOnePlayerCharacterHere) {
  const ParsedRandomOptions parsed = ParseRandomOptions({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.count, 1);
  EXPECT_EQ(parsed.options.mode, 'P');
  EXPECT_EQ(parsed.options.method, 1);
  EXPECT_EQ(parsed.options.outFolder, ".");
  // An absent seed stays an empty optional, which keeps it distinct from a seed of 0.
  EXPECT_FALSE(parsed.options.seed);
}

TEST(ParseRandomOptions, ErrorsNameTheOption) {
  // The numbers lie just outside their bounds, as 0, 21 and 7 do, or fail as text, as "x" and "-5"
  // do. "--level 3 --xp 100" has two valid values and fails on the pair alone.
  const std::pair<Arguments, std::string> cases[] = {
      {{"--count", "0"}, "--count needs a whole number from 1 to 100000"},
      {{"--count", "x"}, "--count needs a whole number from 1 to 100000"},
      {{"--count"}, "--count needs a value"},
      {{"--mode", "raise"}, "--mode is player or dm"},
      {{"--level", "21"}, "--level needs a whole number from 1 to 20"},
      {{"--xp", "-5"}, "--xp needs a whole number from 0 to 99999999"},
      {{"--method", "7"}, "--method needs a whole number from 1 to 6"},
      {{"--level", "3", "--xp", "100"}, "--level and --xp exclude each other"},
      {{"--seed", "q"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--colour"}, "unknown option --colour for --random"},
      {{"NOINI"}, "unknown option NOINI for --random"},
  };
  for (const auto& [arguments, error] : cases) {
    // The first argument labels the failure, which is why no row has an empty list.
    EXPECT_EQ(ParseRandomOptions(arguments).error, error) << arguments.front();
  }
}

}  // namespace
}  // namespace batch
