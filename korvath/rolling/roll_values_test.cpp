/*
 * Checks the rolling rules by rolling with fixed seeds, so that each run sees the same dice. Rules
 * that allow only certain results are checked exactly, the others by comparing a share or a mean
 * with its calculated value. Where two methods should differ only in how they treat the same dice,
 * both get a source with the same seed and one result is rearranged to match the other. The last
 * tests cover methods that give no values and the limit on how long rolling goes on.
 */
#include "korvath/rolling/roll_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>

namespace attributes {
namespace {

using random_source::RandomSource;

// Six values of one two-sided die, limits that every set meets.
RollingMethod CoinMethod() {
  return {6, 6, 1, 1, 1, 2, 1, 0, 0, 0, 0, 1000, false, false, 0, 0};
}

// The share of values equal to `value` over many sets.
double ShareOf(const RollingMethod& method, int value, int sets = 20000) {
  // With the 20000 sets used by default and six values a set, a share near 0.5 has a standard
  // error of about 0.0014, far below the 0.01 allowed in the tests.
  RandomSource random(7);
  int hits = 0, all = 0;
  for (int s = 0; s < sets; ++s) {
    for (std::int16_t v : RollValues(method, random).values) {
      hits += v == value;
      ++all;
    }
  }
  // A method that gives no values makes this 0 / 0, a NaN that fails the comparisons below instead
  // of passing as a share of 0.
  return static_cast<double>(hits) / all;
}

TEST(RollValuesTest, RerollUpToOneOnTwoSidedDiceAlwaysGivesTwo) {
  RollingMethod method = CoinMethod();
  method.rerollUpTo = 1;
  // A 1 is always thrown again, so the share is exact and 500 sets are enough.
  EXPECT_DOUBLE_EQ(ShareOf(method, 2, 500), 1.0);
}

TEST(RollValuesTest, RaiseLowerCountsLowDiceAsTheRaisedValueWithoutThrowingAgain) {
  RollingMethod method = CoinMethod();
  method.sidesPerDie = 6;
  method.raiseLowerTo = 3;
  // 1, 2 and 3 all count as 3: half of all dice.
  EXPECT_NEAR(ShareOf(method, 3), 0.5, 0.01);
  EXPECT_DOUBLE_EQ(ShareOf(method, 1, 500) + ShareOf(method, 2, 500), 0.0);
}

TEST(RollValuesTest, RerollLooksAtTheThrowBeforeItIsRaised) {
  RollingMethod method = CoinMethod();
  method.sidesPerDie = 6;
  method.rerollUpTo = 2;    // 1 and 2 are thrown again ...
  method.raiseLowerTo = 3;  // ... and not counted as 3
  // The faces 3 to 6 remain, a quarter each. Raising first would turn 1 and 2 into 3, end the
  // rerolling and give 3 a share of a half.
  EXPECT_NEAR(ShareOf(method, 3), 0.25, 0.01);
  EXPECT_NEAR(ShareOf(method, 6), 0.25, 0.01);
}

// Each way of taking the best of two coin throws gives 2 three times in four.
TEST(RollValuesTest, EveryBestOfRuleKeepsTheHigherResult) {
  struct Case {
    const char* rule;
    void (*apply)(RollingMethod&);
  };
  // Each rule compares two coins, and only two 1s, a chance of 1/4, leave a 1.
  const Case cases[] = {
      {"highest die of a roll", [](RollingMethod& m) { m.dicePerRoll = 2; }},
      {"highest throw of a die", [](RollingMethod& m) { m.rollsPerDie = 2; }},
      {"highest roll of a value", [](RollingMethod& m) { m.rollsPerValue = 2; }},
  };
  for (const Case& c : cases) {
    RollingMethod method = CoinMethod();
    c.apply(method);
    EXPECT_NEAR(ShareOf(method, 2), 0.75, 0.01) << c.rule;
  }
}

TEST(RollValuesTest, KeepsTheHighestValuesHighestFirst) {
  RollingMethod all{12, 12, 3, 3, 1, 6, 1, 0, 1, 0, 0, 1000, false, false, 0, 0};
  RollingMethod best = all;
  best.valuesToTake = 6;
  // Equal seeds and equal dice fields give both methods the same twelve values, and limits that
  // every set meets stop either from rolling a second set.
  RandomSource randomAll(11), randomBest(11);
  std::vector<std::int16_t> rolled = RollValues(all, randomAll).values;
  std::sort(rolled.begin(), rolled.end(), std::greater<>());
  rolled.resize(6);
  EXPECT_EQ(RollValues(best, randomBest).values, rolled);
}

TEST(RollValuesTest, SelectedValuesAreSortedLowestFirstOthersKeepTheirOrder) {
  // These two built-in methods have the same dice and limits and differ only in selectValues.
  RollingMethod inOrder = MethodsOfWorld("FR")[0].method;
  RollingMethod selected = MethodsOfWorld("FR")[2].method;
  RandomSource randomInOrder(5), randomSelected(5);
  std::vector<std::int16_t> rolled = RollValues(inOrder, randomInOrder).values;
  ASSERT_EQ(rolled.size(), 6u);
  // If this seed happened to give sorted values, the comparison below would show nothing about
  // sorting.
  ASSERT_FALSE(std::is_sorted(rolled.begin(), rolled.end()));
  std::sort(rolled.begin(), rolled.end());
  EXPECT_EQ(RollValues(selected, randomSelected).values, rolled);
}

TEST(RollValuesTest, SetsOutsideTheSumLimitsAreRolledAgain) {
  RandomSource random(3);
  const RollingMethod unlisted = UnlistedMethod();
  for (int s = 0; s < 2000; ++s) {
    const std::vector<std::int16_t> values = RollValues(unlisted, random).values;
    ASSERT_EQ(values.size(), 6u);
    // The base is 0, so the sum of the values is the total itself.
    EXPECT_GE(std::accumulate(values.begin(), values.end(), 0), 75);
  }
  // Only the highest total is allowed: every coin must show 2.
  RollingMethod narrow = CoinMethod();
  // One set in 64 meets this, so the rolling has to repeat.
  narrow.minimumSum = narrow.maximumSum = 12;
  EXPECT_EQ(RollValues(narrow, random).values, std::vector<std::int16_t>(6, 2));
}

TEST(RollValuesTest, AddToBaseOfEightStaysWithinItsLimits) {
  RandomSource random(9);
  const RollingMethod method = MethodsOfWorld("FR")[5].method;
  for (int s = 0; s < 500; ++s) {
    const std::vector<std::int16_t> values = RollValues(method, random).values;
    ASSERT_EQ(values.size(), 7u);
    // The values come without the base, so 6 * 8 = 48 is added here. Seven dice add 7 to 42, which
    // is exactly the range of 55 to 90.
    const int total = 48 + std::accumulate(values.begin(), values.end(), 0);
    EXPECT_TRUE(55 <= total && total <= 90) << total;
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  }
}

TEST(RollValuesTest, AMethodThatCannotBeRolledGivesNoValues) {
  RollingMethod method = CoinMethod();
  // The fields are in range and only the limits fail; the empty method below already fails on its
  // fields.
  method.minimumSum = 13;  // six coins reach 12 at most
  RandomSource random(1);
  EXPECT_TRUE(RollValues(method, random).values.empty());
  EXPECT_TRUE(RollValues(RollingMethod{}, random).values.empty());
}

TEST(RollValuesTest, LimitsAlmostNeverMetEndTheRollingInBoundedTime) {
  // Both limits equal a reachable total, so the check before rolling lets these methods through
  // and only the cap on the number of sets ends the loop.
  const RollingMethod sixEighteens{6, 6, 3, 3, 1, 6, 1, 0, 1, 0, 108, 108, false, false, 0, 0};
  const RollingMethod twelveThrees{12, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 18, true, false, 0, 0};
  for (const RollingMethod& method : {sixEighteens, twelveThrees}) {
    RandomSource random(5);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(RollValues(method, random).values.empty());
    // The optimised build gives up after about 0.35 s; the bound is for the sanitizer build
    // on a loaded machine (6 s measured).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  }
}

TEST(RollValuesTest, FourDiceDropLowestHasTheExpectedMean) {
  // The limits 18 to 108 hold every total; a tighter minimum would drop low sets and shift the
  // mean.
  RollingMethod method{6, 6, 4, 3, 1, 6, 1, 0, 1, 0, 18, 108, false, false, 0, 0};
  RandomSource random(2024);
  long long sum = 0, count = 0;
  for (int s = 0; s < 200000; ++s) {
    for (std::int16_t v : RollValues(method, random).values) {
      sum += v;
      ++count;
    }
  }
  // 1.2 million values with a deviation of about 2.85: the standard error is 0.0026.
  EXPECT_NEAR(static_cast<double>(sum) / count, 12.2446, 0.012);
}

}  // namespace
}  // namespace attributes
