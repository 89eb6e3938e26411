#pragma once
// Rolling one set of values with a rolling method.

#include "common/random/random_source.h"
#include "korvath/attributes/rolling_method.h"

namespace attributes {

// Rolls sets until one's total lies within the method's sum limits. A method that cannot be
// rolled (CanRoll) gives no values instead of rolling without end.
RolledValues RollValues(const RollingMethod& method, random_source::RandomSource& random);

}  // namespace attributes
