#pragma once
// A rolling method: how a set of attribute values is rolled, and the built-in methods.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace attributes {

struct RollingMethod {
  std::int16_t valuesToRoll = 0;
  std::int16_t valuesToTake = 0;  // the highest values are kept
  std::int16_t dicePerRoll = 0;
  std::int16_t dicePerValue = 0;   // the highest dice of a roll count
  std::int16_t rollsPerValue = 0;  // the highest roll counts
  std::int16_t sidesPerDie = 0;
  std::int16_t rollsPerDie = 0;   // the highest throw of a die counts
  std::int16_t rerollUpTo = 0;    // a die of at most this is thrown again; 0 never
  std::int16_t raiseLowerTo = 0;  // a die below this counts as this
  std::int16_t baseValue = 0;     // every attribute starts at this
  std::int16_t minimumSum = 0;    // limits of 6 * baseValue + the kept values
  std::int16_t maximumSum = 0;
  bool selectValues = false;      // the player assigns the values (shown sorted)
  bool modifyAttributes = false;  // points may be moved afterwards
  std::int16_t maximumTaken = 0;
  std::int16_t maximumAdded = 0;
  bool operator==(const RollingMethod&) const = default;
};

// The values of one set: rolled (without baseValue), or six entered scores of which the
// Strength score may carry an exceptional percentile.
struct RolledValues {
  std::vector<std::int16_t> values;
  std::int16_t strengthPercentile = 0;  // entered values only; 0 = none
  bool operator==(const RolledValues&) const = default;
};

constexpr int kBuiltInMethods = 6;

struct BuiltInMethod {
  std::string_view menuLine;
  RollingMethod method;
};

using MethodSet = std::array<BuiltInMethod, kBuiltInMethods>;

// The world "DS" has its own set; every other world the ordinary one.
const MethodSet& MethodsOfWorld(std::string_view worldCode);
// The method the menu does not list (space bar, or the setting "0").
RollingMethod UnlistedMethod();

}  // namespace attributes
