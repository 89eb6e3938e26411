#pragma once
// The odds of a rolling method, computed exactly from its dice: how likely one rolled set's
// total lies within the sum limits, and how many die throws one set costs on average.
// Both expect every rolling field within the range the entry form accepts.

#include "korvath/rolling/rolling_method.h"

namespace attributes {

// The chance (0 to 1) that a set's total (6 * baseValue + the kept values) lies within
// minimumSum ... maximumSum.
double ChanceWithinLimits(const RollingMethod& method);

// The die throws one set takes on average, throws of dice thrown again included.
double ThrowsPerSet(const RollingMethod& method);

}  // namespace attributes
