/*
 * Checks the totals a rolling method can reach and the rules that decide whether it may be rolled.
 * The tests of single rules start from the unlisted method or from six plain coins and change a
 * field or two, so a failure points at the field changed. CanRoll is tried on both sides: methods
 * refused for a field out of range, for limits no total reaches or for limits met too rarely, and
 * methods accepted, among them a very heavy one. Expected totals and chances are worked out from
 * the dice, not taken from a run.
 */
#include "korvath/rolling/method_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace attributes {
namespace {

// Six values of three counted dice make 18 dice with base 0, so the totals run from 18 * 1 to 18 *
// 6.
TEST(MethodFieldsTest, ReachableTotalsFollowTheDiceRules) {
  EXPECT_EQ(ReachableTotals(UnlistedMethod()).lowest, 18);
  EXPECT_EQ(ReachableTotals(UnlistedMethod()).highest, 108);
  RollingMethod method = UnlistedMethod();
  method.rerollUpTo = 2;    // dice of at least 3
  method.raiseLowerTo = 4;  // counted as at least 4
  method.baseValue = -2;
  // The base counts for six attributes: 6 * -2 = -12. Rerolling up to 2 leaves 3 as the lowest
  // throw, the raise lifts it to 4, and 18 dice of 4 to 6 give totals of 60 to 96.
  EXPECT_EQ(ReachableTotals(method).lowest, -12 + 18 * 4);
  EXPECT_EQ(ReachableTotals(method).highest, -12 + 18 * 6);
}

TEST(MethodFieldsTest, EveryBuiltInMethodCanBeRolled) {
  // "DS" selects its own set and "FR" the ordinary one, so both tables are covered.
  for (const char* world : {"FR", "DS"}) {
    for (const BuiltInMethod& builtIn : MethodsOfWorld(world)) {
      EXPECT_TRUE(CanRoll(builtIn.method)) << world << builtIn.menuLine;
    }
  }
  EXPECT_TRUE(CanRoll(UnlistedMethod()));
}

TEST(MethodFieldsTest, MethodsWithLimitsAlmostNeverMetOrValuesOutOfRangeAreRefused) {
  // One change to the unlisted method, whose minimum sum is 75. The cases with a low maximum also
  // set the minimum to 0, so that they are not refused merely for a minimum above the maximum.
  struct Case {
    const char* what;
    void (*change)(RollingMethod&);
    bool rollable;
  };
  const Case cases[] = {
      {"a high minimum sum met once in about a hundred sets",
       [](RollingMethod& m) { m.minimumSum = 90; }, true},
      // Reachable, but met about once in 10^11 and 10^18 sets.
      {"minimum sum at the highest total", [](RollingMethod& m) { m.minimumSum = 108; }, false},
      {"minimum sum above the highest total", [](RollingMethod& m) { m.minimumSum = 109; }, false},
      {"maximum sum at the lowest total",
       [](RollingMethod& m) { m.minimumSum = 0, m.maximumSum = 18; }, false},
      {"maximum sum below the lowest total",
       [](RollingMethod& m) { m.minimumSum = 0, m.maximumSum = 17; }, false},
      {"maximum sum below minimum sum",
       [](RollingMethod& m) { m.minimumSum = 80, m.maximumSum = 79; }, false},
      {"negative minimum sum", [](RollingMethod& m) { m.minimumSum = -1; }, false},
      {"highest total below 0",
       [](RollingMethod& m) { m.baseValue = -20, m.minimumSum = 0, m.maximumSum = 0; }, false},
      {"five values", [](RollingMethod& m) { m.valuesToRoll = 5, m.valuesToTake = 5; }, false},
      {"nineteen values", [](RollingMethod& m) { m.valuesToRoll = 19; }, false},
      {"more taken than rolled", [](RollingMethod& m) { m.valuesToTake = 7; }, false},
      {"ten dice", [](RollingMethod& m) { m.dicePerRoll = 10; }, false},
      {"more dice counted than thrown", [](RollingMethod& m) { m.dicePerValue = 5; }, false},
      {"five rolls per value", [](RollingMethod& m) { m.rollsPerValue = 5; }, false},
      {"one-sided dice", [](RollingMethod& m) { m.sidesPerDie = 1; }, false},
      {"reroll every result", [](RollingMethod& m) { m.rerollUpTo = 6; }, false},
      {"raise above the sides", [](RollingMethod& m) { m.raiseLowerTo = 7; }, false},
      {"base 21", [](RollingMethod& m) { m.baseValue = 21; }, false},
      {"point-moving limits do not decide the rolling",
       [](RollingMethod& m) { m.maximumTaken = -3, m.maximumAdded = 9; }, true},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one change from carrying over into the next.
    RollingMethod method = UnlistedMethod();
    c.change(method);
    EXPECT_EQ(CanRoll(method), c.rollable) << c.what;
  }
  EXPECT_FALSE(CanRoll(RollingMethod{}));
}

TEST(MethodFieldsTest, MethodsWhoseLimitsAreReachableButAlmostNeverMetAreRefused) {
  // All 18 dice must show 6, about once in 10^14 sets. The second method keeps the highest six of
  // twelve values, so a total of 18 needs all twelve to be 3, about once in 10^28 sets.
  const RollingMethod sixEighteens{6, 6, 3, 3, 1, 6, 1, 0, 1, 0, 108, 108, false, false, 0, 0};
  const RollingMethod twelveThrees{12, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 18, true, false, 0, 0};
  EXPECT_FALSE(CanRoll(sixEighteens));
  EXPECT_FALSE(CanRoll(twelveThrees));
  // The heaviest method the form accepts, with limits every set meets.
  const RollingMethod heaviest{18, 17, 9, 8, 4, 20, 9, 19, 20, 0, 0, 32767, true, false, 0, 0};
  // A set takes 18 * 4 * 9 = 648 dice of nine throws each. Only a 20 ends the rerolling, and nine
  // throws show one with chance 1 - 0.95^9, about 0.37, so a set costs about 15,800 throws.
  EXPECT_TRUE(CanRoll(heaviest));
}

// Six coins (two-sided dice), so that the throws are worked out by hand; the answers kept for
// methods asked before never stand in for a method that differs in one field.
TEST(MethodFieldsTest, ThrowsPerSetWithinLimitsFollowTheChanceOfTheLimits) {
  const RollingMethod anyTotal{6, 6, 1, 1, 1, 2, 1, 0, 0, 0, 0, 1000, false, false, 0, 0};
  RollingMethod allTwos = anyTotal;
  allTwos.minimumSum = allTwos.maximumSum = 12;
  RollingMethod never = anyTotal;
  never.maximumSum = 5;
  RollingMethod twoCoinsThrown = allTwos;
  twoCoinsThrown.rollsPerDie = 2;  // the higher of two throws: two with chance 3/4
  // The second round asks for methods already answered in the first, so a remembered answer must
  // match too.
  for (int round = 0; round < 2; ++round) {
    EXPECT_DOUBLE_EQ(ThrowsPerSetWithinLimits(anyTotal), 6);
    // Six coins all show 2 once in 2^6 = 64 sets, and each set costs six throws.
    EXPECT_DOUBLE_EQ(ThrowsPerSetWithinLimits(allTwos), 6 * 64);
    EXPECT_EQ(ThrowsPerSetWithinLimits(never), std::numeric_limits<double>::infinity());
    EXPECT_NEAR(ThrowsPerSetWithinLimits(twoCoinsThrown), 12 / std::pow(0.75, 6), 1e-9);
  }
}

}  // namespace
}  // namespace attributes
