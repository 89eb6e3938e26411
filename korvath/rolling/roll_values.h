#pragma once
// Rolling one set of values with a rolling method.

#include "common/random/random_source.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

// Rolls sets until one's total lies within the method's sum limits. A method with a rolling
// field out of range or limits no total reaches gives no values; so does one whose sets stay
// outside the limits for 20 times the throws CanRoll allows on average (a method CanRoll accepts
// comes to that once in e^20 rolls), instead of rolling without end.
RolledValues RollValues(const RollingMethod& method, random_source::RandomSource& random);

}  // namespace attributes
