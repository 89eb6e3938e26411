#pragma once
// The sixteen parameters of a rolling method as the entry form asks them, with the range
// each accepts, and whether a method can be rolled at all.

#include <array>
#include <cstdint>
#include <string_view>

#include "korvath/rolling/rolling_method.h"

namespace attributes {

struct MethodField {
  std::string_view prompt;
  std::int16_t RollingMethod::*number = nullptr;  // a number field, or
  bool RollingMethod::*flag = nullptr;            // a "Y"/"N" field
  // The accepted range, which may depend on the fields before it.
  int (*lowest)(const RollingMethod&) = nullptr;
  int (*highest)(const RollingMethod&) = nullptr;
  // Whether the form asks the field; a field it skips is 0.
  bool (*asked)(const RollingMethod&) = nullptr;
};

constexpr int kMethodFieldCount = 16;
// The first twelve fields decide the rolling; the rest how the values are used.
constexpr int kRollingFieldCount = 12;
extern const std::array<MethodField, kMethodFieldCount> kMethodFields;

// Whether the field asks for a value and the method's value lies in its range.
bool FieldAsked(const MethodField& field, const RollingMethod& method);
bool FieldInRange(const MethodField& field, const RollingMethod& method, int value);

// The lowest and highest total (6 * baseValue + the kept values) a set can have.
struct TotalRange {
  int lowest = 0;
  int highest = 0;
};
TotalRange ReachableTotals(const RollingMethod& method);

// The most die throws that rolling one set within the sum limits may take on average.
// Rolling runs at about 15 million throws a second (measured, optimised build), so such a
// roll takes under 20 ms on average, and more than a second only once in e^50 rolls (the
// number of sets rolled is geometric).
constexpr double kMostThrowsExpected = 250000;

// Every rolling field (the first twelve) within the range the form accepts.
bool RollingFieldsInRange(const RollingMethod& method);

// The die throws rolling one set within the sum limits takes on average (infinity when the
// limits are never met); every rolling field must be in its range. The latest answers are
// kept: every character checks its method again, mostly one checked before, and computing
// the chance takes up to a tenth of a second.
double ThrowsPerSetWithinLimits(const RollingMethod& method);

// Every rolling field in its range and a set within the sum limits expected within
// kMostThrowsExpected throws (the chance is computed exactly from the dice): only then
// does rolling end in practice. The point-moving limits are used as they stand (the
// unlisted method adds up to 5, more than the form accepts).
bool CanRoll(const RollingMethod& method);

}  // namespace attributes
