/*
 * Checks that the common options are picked out from between a program's own arguments, and that
 * an unusable seed is told as an error.
 */
#include "common/app/standard_options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using Arguments = std::vector<std::string>;

TEST(StandardOptions, TakesTheCommonOptionsAndKeepsTheRestInOrder) {
  const StandardOptions options =
      TakeStandardOptions({"BOOK.TXT", "--seed", "9", "/u", "--help", "--version"});
  EXPECT_TRUE(options.help);
  EXPECT_TRUE(options.version);
  EXPECT_EQ(options.seed, 9u);
  EXPECT_EQ(options.rest, (Arguments{"BOOK.TXT", "/u"}));
  EXPECT_EQ(options.error, "");
}

TEST(StandardOptions, SeedNeedsAWholeNumberThatFits) {
  // In turn: no value at all, a sign, a trailing letter, twenty digits, and an empty text.
  for (const Arguments& arguments :
       {Arguments{"--seed"}, Arguments{"--seed", "-1"}, Arguments{"--seed", "12a"},
        Arguments{"--seed", "12345678901234567890"}, Arguments{"--seed", ""}}) {
    EXPECT_EQ(TakeStandardOptions(arguments).error, "--seed needs a whole number")
        << arguments.size();
  }
  // Nineteen digits is the longest seed accepted.
  EXPECT_EQ(TakeStandardOptions({"--seed", "1234567890123456789"}).seed, 1234567890123456789u);
}

}  // namespace
}  // namespace app
