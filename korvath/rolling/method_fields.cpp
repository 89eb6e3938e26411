/*
 * Holds the table of the form's fields and decides from it whether a method can be rolled. Each
 * entry points to a member of RollingMethod and carries functions for its bounds, so that a bound
 * can follow the method's other values. CanRoll first checks the rolling fields against the table,
 * then compares the average number of throws with a limit. That average comes from the set odds
 * and is kept per thread, since computing it is slow.
 */
#include "korvath/rolling/method_fields.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "korvath/rolling/set_odds.h"

namespace attributes {
namespace {

using M = RollingMethod;
// The sums are stored in 16-bit fields, so this is the largest value one can hold.
constexpr int kLargestSum = std::numeric_limits<std::int16_t>::max();

// Bounds are functions because some depend on the method: valuesToTake, for one, may go no higher
// than valuesToRoll.
constexpr MethodField Number(std::string_view prompt, std::int16_t M::*field,
                             int (*lowest)(const M&), int (*highest)(const M&),
                             bool (*asked)(const M&) = nullptr) {
  return {prompt, field, nullptr, lowest, highest, asked};
}

// A flag has neither a number nor bounds, so its entry must not be passed to FieldInRange.
constexpr MethodField Flag(std::string_view prompt, bool M::*field) {
  return {prompt, nullptr, field, nullptr, nullptr, nullptr};
}

// The lowest and highest result one counted die can have: a throw of at most rerollUpTo
// is thrown again, and a result below raiseLowerTo counts as raiseLowerTo.
int LowestDie(const M& m) {
  // With rerollUpTo 1 the lowest result is 2; raiseLowerTo 3 lifts it to 3. The sum is an int, so
  // the other value is cast to match it for std::max.
  return std::max(m.rerollUpTo + 1, static_cast<int>(m.raiseLowerTo));
}
int HighestDie(const M& m) {
  // Within the form's ranges raiseLowerTo is at most sidesPerDie, so the sides decide there.
  return std::max(m.sidesPerDie, m.raiseLowerTo);
}

bool Modifying(const M& m) {
  return m.modifyAttributes;
}

}  // namespace

TotalRange ReachableTotals(const RollingMethod& m) {
  // Six values of three six-sided dice make 18 dice; with base value 2, no rerolls and no raising,
  // the totals run from 12 + 18 = 30 to 12 + 108 = 120.
  const int dice = m.valuesToTake * m.dicePerValue;
  return {6 * m.baseValue + dice * LowestDie(m), 6 * m.baseValue + dice * HighestDie(m)};
}

// The sums accept only limits some set can meet, so that a method typed on the form can
// always be rolled (unless even its highest total is below 0).
const std::array<MethodField, kMethodFieldCount> kMethodFields{{
    Number(
        "Number of values to roll          : ", &M::valuesToRoll, [](const M&) { return 6; },
        [](const M&) { return 18; }),
    Number(
        "Number of values to take          : ", &M::valuesToTake, [](const M&) { return 6; },
        [](const M& m) { return static_cast<int>(m.valuesToRoll); }),
    Number(
        "Number of dice per roll           : ", &M::dicePerRoll, [](const M&) { return 1; },
        [](const M&) { return 9; }),
    Number(
        "Number of dice per value          : ", &M::dicePerValue, [](const M&) { return 1; },
        [](const M& m) { return static_cast<int>(m.dicePerRoll); }),
    Number(
        "Number of rolls per value         : ", &M::rollsPerValue, [](const M&) { return 1; },
        [](const M&) { return 4; }),
    Number(
        "Number of sides per die           : ", &M::sidesPerDie, [](const M&) { return 2; },
        [](const M&) { return 20; }),
    Number(
        "Number of rolls per die           : ", &M::rollsPerDie, [](const M&) { return 1; },
        [](const M&) { return 9; }),
    Number(
        "Reroll die of up to               : ", &M::rerollUpTo, [](const M&) { return 0; },
        [](const M& m) { return m.sidesPerDie - 1; }),
    Number(
        "Raise lower die to                : ", &M::raiseLowerTo, [](const M&) { return 0; },
        [](const M& m) { return static_cast<int>(m.sidesPerDie); }),
    Number(
        "Base value of attribute           : ", &M::baseValue, [](const M&) { return -20; },
        [](const M&) { return 20; }),
    Number(
        "Minimum sum for all values        : ", &M::minimumSum, [](const M&) { return 0; },
        [](const M& m) { return std::max(0, ReachableTotals(m).highest); }),
    Number(
        "Maximum sum for all values        : ", &M::maximumSum,
        [](const M& m) { return std::max<int>(m.minimumSum, ReachableTotals(m).lowest); },
        [](const M&) { return kLargestSum; }),
    Flag("Select values for each attribute  : ", &M::selectValues),
    Flag("Modify attributes                 : ", &M::modifyAttributes),
    Number(
        "Maximum taken from each attribute : ", &M::maximumTaken, [](const M&) { return 1; },
        [](const M&) { return 4; }, Modifying),
    Number(
        "Maximum added to each attribute   : ", &M::maximumAdded, [](const M&) { return 1; },
        [](const M&) { return 4; }, Modifying),
}};

bool FieldAsked(const MethodField& field, const RollingMethod& method) {
  // Fields without a condition are always asked; the two point-moving limits depend on
  // modifyAttributes.
  return field.asked == nullptr || field.asked(method);
}

bool FieldInRange(const MethodField& field, const RollingMethod& method, int value) {
  // Both ends are accepted. The bounds are called without a null check, so the field must be a
  // number field.
  return field.lowest(method) <= value && value <= field.highest(method);
}

bool RollingFieldsInRange(const RollingMethod& method) {
  // The first twelve table entries must remain number fields: a flag among them would have a null
  // number pointer here.
  for (int f = 0; f < kRollingFieldCount; ++f) {
    const MethodField& field = kMethodFields[f];
    if (!FieldInRange(field, method, method.*field.number)) return false;
  }
  return true;
}

double ThrowsPerSetWithinLimits(const RollingMethod& method) {
  struct Answer {
    RollingMethod method;
    double throws;
  };
  // Each thread keeps its own eight answers and its own position, so no lock is needed.
  static thread_local std::array<std::optional<Answer>, 8> answers;
  static thread_local std::size_t next = 0;
  for (const std::optional<Answer>& answer : answers) {
    if (answer && answer->method == method) return answer->throws;
  }
  const double chance = ChanceWithinLimits(method);
  // Sets are rolled until one fits, so a set of 100 throws with a chance of 0.25 takes 400 on
  // average. A chance of 0 gives infinity without dividing, and CanRoll then refuses the method.
  const double throws =
      chance > 0.0 ? ThrowsPerSet(method) / chance : std::numeric_limits<double>::infinity();
  answers[next] = Answer{method, throws};
  // The slots are filled in turn, so a ninth different method replaces the oldest answer, however
  // recently that one was used.
  next = (next + 1) % answers.size();
  return throws;
}

bool CanRoll(const RollingMethod& method) {
  // The ranges must be tested first, because the average may only be computed for fields within
  // them. A set of 100 throws with a chance of 0.001 expects 100000 and passes; with 0.0001 it
  // expects a million and fails.
  return RollingFieldsInRange(method) && ThrowsPerSetWithinLimits(method) <= kMostThrowsExpected;
}

}  // namespace attributes
