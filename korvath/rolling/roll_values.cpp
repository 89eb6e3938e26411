/*
 * Rolls sets of values until one has a total within the method's limits. Work is layered: throws
 * make a die, dice a roll, rolls a value and values a set, and each layer keeps the highest
 * results of the one below. RollValues checks the fields before any die is thrown, because the
 * lower layers rely on them for vector sizes, iterator ranges and loops that end. The base value
 * is left out of the values returned and counts only when the total is compared with the limits.
 */
#include "korvath/rolling/roll_values.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "korvath/rolling/method_fields.h"
#include "korvath/rolling/set_odds.h"

namespace attributes {
namespace {

using random_source::RandomSource;

// One die: the highest of its throws, thrown again while at most rerollUpTo, then raised.
int RollDie(const RollingMethod& m, RandomSource& random) {
  int result = 0;
  do {
    result = 0;
    for (int t = 0; t < m.rollsPerDie; ++t) result = std::max(result, random.Die(m.sidesPerDie));
  } while (result <= m.rerollUpTo);
  // Raising comes after the reroll test: with rerollUpTo 2 and raiseLowerTo 4, a 2 is thrown
  // again, while a 3 stays and counts as 4.
  return std::max(result, static_cast<int>(m.raiseLowerTo));
}

// The sum of the highest dicePerValue of dicePerRoll dice.
int RollOnce(const RollingMethod& m, RandomSource& random) {
  std::vector<int> dice(m.dicePerRoll);
  for (int& die : dice) die = RollDie(m, random);
  std::sort(dice.begin(), dice.end(), std::greater<>());
  // Needs dicePerValue to be at most dicePerRoll. With three of four dice counted, 4, 1, 6, 3
  // gives 6 + 4 + 3 = 13.
  return std::accumulate(dice.begin(), dice.begin() + m.dicePerValue, 0);
}

std::int16_t RollValue(const RollingMethod& m, RandomSource& random) {
  int best = 0;
  for (int r = 0; r < m.rollsPerValue; ++r) best = std::max(best, RollOnce(m, random));
  return static_cast<std::int16_t>(best);
}

std::vector<std::int16_t> RollSet(const RollingMethod& m, RandomSource& random) {
  std::vector<std::int16_t> values(m.valuesToRoll);
  for (std::int16_t& value : values) value = RollValue(m, random);
  // Sorting only when values are dropped keeps the rolled order for methods that assign in order.
  if (m.valuesToTake < m.valuesToRoll) {
    std::sort(values.begin(), values.end(), std::greater<>());
    values.resize(m.valuesToTake);
  }
  if (m.selectValues) std::sort(values.begin(), values.end());
  return values;
}

bool WithinLimits(const RollingMethod& m, const std::vector<std::int16_t>& values) {
  // The base counts six times, however many values are kept: seven dice on a base of 8 give 48 + 7
  // to 48 + 42, or 55 to 90.
  const int total = 6 * m.baseValue + std::accumulate(values.begin(), values.end(), 0);
  return m.minimumSum <= total && total <= m.maximumSum;
}

}  // namespace

RolledValues RollValues(const RollingMethod& method, RandomSource& random) {
  if (!RollingFieldsInRange(method)) return {};
  const TotalRange totals = ReachableTotals(method);
  // The limits and the reachable totals must overlap. Six coins with a minimum of 13 compare 13
  // with 12 and give no values.
  if (std::max<int>(method.minimumSum, totals.lowest) >
      std::min<int>(method.maximumSum, totals.highest)) {
    return {};
  }
  // A budget of throws turned into a number of sets, so costly sets get fewer tries. If a set
  // succeeds with chance p and 1 / p sets fit the expected throws, 20 / p sets all fail with a
  // chance of about e^-20.
  const double mostSets = 20 * kMostThrowsExpected / ThrowsPerSet(method);
  for (double sets = 0; sets < mostSets; ++sets) {
    std::vector<std::int16_t> values = RollSet(method, random);
    // A set that misses the limits is dropped whole; no value of it is carried into the next.
    if (WithinLimits(method, values)) return {values, 0};
  }
  return {};
}

}  // namespace attributes
