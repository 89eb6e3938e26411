#include "korvath/rolling/set_odds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace attributes {
namespace {

// The chances of the whole numbers 0 ... size - 1 (every result here is at least 0).
using Distribution = std::vector<double>;

double Power(double base, int exponent) {
  return std::pow(base, exponent);
}

double Factorial(int n) {
  double product = 1;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

// One counted die: the highest of rollsPerDie throws, thrown again while at most
// rerollUpTo, then raised to raiseLowerTo.
Distribution DieResult(const RollingMethod& m) {
  const int sides = m.sidesPerDie;
  Distribution die(std::max<int>(sides, m.raiseLowerTo) + 1, 0.0);
  const double kept = 1.0 - Power(static_cast<double>(m.rerollUpTo) / sides, m.rollsPerDie);
  for (int face = m.rerollUpTo + 1; face <= sides; ++face) {
    const double highest = Power(static_cast<double>(face) / sides, m.rollsPerDie) -
                           Power(static_cast<double>(face - 1) / sides, m.rollsPerDie);
    die[std::max<int>(face, m.raiseLowerTo)] += highest / kept;
  }
  return die;
}

// The sum of the `kept` highest of `count` independent results of `one`. The results are
// placed from the highest value down; a state is how many are placed (fewer than `kept`,
// all counted) and their sum, weighted by the multinomial terms p^c / c!. Once `kept` are
// placed the sum is final and the rest lie below the current value.
Distribution SumOfHighest(const Distribution& one, int count, int kept) {
  const int highest = static_cast<int>(one.size()) - 1;
  const std::size_t sums = static_cast<std::size_t>(kept * highest) + 1;
  Distribution result(sums, 0.0);
  std::vector<Distribution> placed(kept, Distribution(sums, 0.0));
  std::vector<Distribution> next = placed;
  placed[0][0] = 1.0;
  double below = 1.0;            // the chance of a result below the current value
  Distribution rest(count + 1);  // count! * below^r / r!: r results, all below
  for (int value = highest; value >= 0; --value) {
    const double p = one[value];
    below = std::max(0.0, below - p);
    if (p == 0.0) continue;
    for (int r = 0; r <= count; ++r) {
      rest[r] = (r == 0 ? Factorial(count) : rest[r - 1] * below / r);
    }
    for (Distribution& row : next) std::fill(row.begin(), row.end(), 0.0);
    for (int m = 0; m < kept; ++m) {
      // m results placed, each above the current value: their sum lies in this range.
      const std::size_t lowestSum = static_cast<std::size_t>(m * (value + 1));
      const std::size_t highestSum = static_cast<std::size_t>(m * highest);
      for (std::size_t sum = lowestSum; sum <= highestSum; ++sum) {
        const double weight = placed[m][sum];
        if (weight == 0.0) continue;
        double term = weight;  // weight * p^c / c!
        double final = 0.0;    // the terms that complete the kept results
        for (int c = 0; m + c <= count; ++c) {
          if (c > 0) term *= p / c;
          if (m + c < kept) {
            next[m + c][sum + static_cast<std::size_t>(c * value)] += term;
          } else {
            final += term * rest[count - m - c];
          }
        }
        result[sum + static_cast<std::size_t>((kept - m) * value)] += final;
      }
    }
    std::swap(placed, next);
  }
  return result;
}

// The highest of `rolls` independent results of `one`.
Distribution HighestOf(const Distribution& one, int rolls) {
  Distribution result(one.size(), 0.0);
  double atMost = 0.0;
  for (std::size_t v = 0; v < one.size(); ++v) {
    const double before = atMost;
    atMost += one[v];
    result[v] = Power(std::min(atMost, 1.0), rolls) - Power(before, rolls);
  }
  return result;
}

}  // namespace

double ChanceWithinLimits(const RollingMethod& m) {
  const Distribution roll = SumOfHighest(DieResult(m), m.dicePerRoll, m.dicePerValue);
  const Distribution value = HighestOf(roll, m.rollsPerValue);
  // Limits that hold every total or none need no distribution of the kept values (the
  // costly part).
  const auto possible = [](double chance) { return chance > 0.0; };
  const auto lowestValue = std::find_if(value.begin(), value.end(), possible) - value.begin();
  const auto highestValue = value.rend() - std::find_if(value.rbegin(), value.rend(), possible) - 1;
  if (lowestValue > highestValue) return 0.0;
  const int lowestTotal = 6 * m.baseValue + m.valuesToTake * static_cast<int>(lowestValue);
  const int highestTotal = 6 * m.baseValue + m.valuesToTake * static_cast<int>(highestValue);
  if (m.minimumSum <= lowestTotal && highestTotal <= m.maximumSum) return 1.0;
  if (highestTotal < m.minimumSum || m.maximumSum < lowestTotal) return 0.0;
  const Distribution kept = SumOfHighest(value, m.valuesToRoll, m.valuesToTake);
  double chance = 0.0;
  for (std::size_t sum = 0; sum < kept.size(); ++sum) {
    const int total = 6 * m.baseValue + static_cast<int>(sum);
    if (m.minimumSum <= total && total <= m.maximumSum) chance += kept[sum];
  }
  return std::min(chance, 1.0);
}

double ThrowsPerSet(const RollingMethod& m) {
  const double kept = 1.0 - Power(static_cast<double>(m.rerollUpTo) / m.sidesPerDie, m.rollsPerDie);
  const double dice = static_cast<double>(m.valuesToRoll) * m.rollsPerValue * m.dicePerRoll;
  return dice * m.rollsPerDie / kept;
}

}  // namespace attributes
