/*
 * Checks which arguments are taken and which are kept, then probes the seed's limits from both
 * sides, through the parsed value and the exact error text.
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

// A seed that does not fit is refused with the range it must lie in; every 64-bit number fits.
TEST(StandardOptions, SeedNeedsAWholeNumberThatFitsAndTheMessageGivesTheRange) {
  // The cases cover a missing value, a sign, a trailing letter, one past the largest seed, a far
  // longer number and an empty value.
  for (const Arguments& arguments :
       {Arguments{"--seed"}, Arguments{"--seed", "-1"}, Arguments{"--seed", "12a"},
        Arguments{"--seed", "18446744073709551616"}, Arguments{"--seed", "10000000000000000000000"},
        Arguments{"--seed", ""}}) {
    EXPECT_EQ(TakeStandardOptions(arguments).error,
              "--seed needs a whole number from 0 to 18446744073709551615")
        << arguments.back();
  }
  EXPECT_EQ(TakeStandardOptions({"--seed", "1234567890123456789"}).seed, 1234567890123456789u);
  // Above the signed 64-bit maximum, so a signed parse would fail here.
  EXPECT_EQ(TakeStandardOptions({"--seed", "10000000000000000000"}).seed, 10000000000000000000u);
  EXPECT_EQ(TakeStandardOptions({"--seed", "18446744073709551615"}).seed, kLargestSeed);
  // Has 24 digits: the value is limited, not the length.
  EXPECT_EQ(TakeStandardOptions({"--seed", "000000000000000000000042"}).seed, 42u);
}

}  // namespace
}  // namespace app
