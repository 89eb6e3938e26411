#include "korvath/rolling/set_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/rolling/roll_values.h"

namespace attributes {
namespace {

// Six values of one two-sided die, limits that every set meets.
RollingMethod CoinMethod() {
  return {6, 6, 1, 1, 1, 2, 1, 0, 0, 0, 0, 1000, false, false, 0, 0};
}

RollingMethod WithLimits(RollingMethod method, int lowest, int highest) {
  method.minimumSum = static_cast<std::int16_t>(lowest);
  method.maximumSum = static_cast<std::int16_t>(highest);
  return method;
}

TEST(SetOddsTest, ChancesWorkedOutByHand) {
  RollingMethod bestSixOfTwelve = CoinMethod();
  bestSixOfTwelve.valuesToRoll = 12;
  RollingMethod fourDiceDropLowest = CoinMethod();
  fourDiceDropLowest.valuesToRoll = fourDiceDropLowest.valuesToTake = 6;
  fourDiceDropLowest.dicePerRoll = 4;
  fourDiceDropLowest.dicePerValue = 3;
  fourDiceDropLowest.sidesPerDie = 6;
  RollingMethod twiceThreeDice = fourDiceDropLowest;
  twiceThreeDice.dicePerRoll = 3;
  twiceThreeDice.rollsPerValue = 2;
  struct Case {
    const char* what;
    RollingMethod method;
    double chance;
  };
  const Case cases[] = {
      {"six coins all two", WithLimits(CoinMethod(), 12, 12), 1.0 / 64},
      {"six coins, any total", WithLimits(CoinMethod(), 6, 12), 1.0},
      {"below the lowest total", WithLimits(CoinMethod(), 0, 5), 0.0},
      // At least six of twelve coins show two: 1 - (1 + 12 + 66 + 220 + 495 + 792) / 4096.
      {"best six of twelve coins all two", WithLimits(bestSixOfTwelve, 12, 12), 2510.0 / 4096},
      // 18 on the best three of four dice: 21 of the 1296 throws; six of them.
      {"six 18s of 4d6 drop lowest", WithLimits(fourDiceDropLowest, 108, 108),
       std::pow(21.0 / 1296, 6)},
      {"six 18s of the better of two 3d6", WithLimits(twiceThreeDice, 108, 108),
       std::pow(1 - std::pow(215.0 / 216, 2), 6)},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ChanceWithinLimits(c.method), c.chance, c.chance * 1e-9 + 1e-15) << c.what;
  }
}

TEST(SetOddsTest, TheFaultyMethodsOfHandEditedFilesAreAlmostNeverMet) {
  // Six 3d6 with both limits 108: six 18s, (1/216)^6.
  const RollingMethod allEighteens{6, 6, 3, 3, 1, 6, 1, 0, 1, 0, 108, 108, false, false, 0, 0};
  EXPECT_NEAR(ChanceWithinLimits(allEighteens), std::pow(1.0 / 216, 6), 1e-25);
  // Twelve 3d6, best six, highest sum 18: all twelve values 3, (1/216)^12.
  const RollingMethod allThrees{12, 6, 3, 3, 1, 6, 1, 0, 1, 0, 18, 18, true, false, 0, 0};
  EXPECT_NEAR(ChanceWithinLimits(allThrees), std::pow(1.0 / 216, 12), 1e-40);
}

// Every rule of a die and a value at once, against the shares of many rolled sets.
TEST(SetOddsTest, AgreesWithRolledSets) {
  const RollingMethod method{8, 6, 4, 3, 2, 6, 2, 1, 3, 1, 0, 32767, true, false, 0, 0};
  random_source::RandomSource random(11);
  const int sets = 4000;
  std::vector<int> totals;
  for (int s = 0; s < sets; ++s) {
    const auto values = RollValues(method, random).values;
    totals.push_back(6 + std::accumulate(values.begin(), values.end(), 0));
  }
  int windows = 0;
  for (int lowest = 60; lowest <= 110; lowest += 3) {
    const double share = static_cast<double>(std::count_if(
                             totals.begin(), totals.end(),
                             [&](int total) { return lowest <= total && total <= lowest + 2; })) /
                         sets;
    if (share < 0.05) continue;
    ++windows;
    EXPECT_NEAR(ChanceWithinLimits(WithLimits(method, lowest, lowest + 2)), share, 0.03)
        << "totals " << lowest << " to " << lowest + 2;
  }
  EXPECT_GE(windows, 3);
}

TEST(SetOddsTest, ThrowsPerSetCountTheDiceThrownAgain) {
  EXPECT_DOUBLE_EQ(ThrowsPerSet(CoinMethod()), 6);
  RollingMethod method = CoinMethod();
  method.rerollUpTo = 1;  // every other throw is thrown again
  method.rollsPerValue = 2;
  EXPECT_DOUBLE_EQ(ThrowsPerSet(method), 24);
}

}  // namespace
}  // namespace attributes
