/*
 * Checks that equal seeds give equal draws and that a die stays within its faces.
 */
#include "common/random/random_source.h"

#include <gtest/gtest.h>

#include <array>

namespace random_source {
namespace {

TEST(RandomSource, SameSeedSameDraws) {
  RandomSource a(42), b(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Die(20), b.Die(20));
}

TEST(RandomSource, DrawsStayInRangeAndCoverIt) {
  RandomSource random(7);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    int d = random.Die(6);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    ++seen[d - 1];
  }
  // 6000 throws over six faces average 1000 each; the fixed seed repeats the same counts every
  // run.
  for (int count : seen) EXPECT_NEAR(count, 1000, 150);
  EXPECT_EQ(random.Below(0), 0);
  EXPECT_EQ(random.Between(5, 5), 5);
}

}  // namespace
}  // namespace random_source
