#pragma once
// The screen on which points are moved between attributes.

#include <cstdint>

#include "common/screen/context.h"
#include "korvath/attributes/attribute_value.h"

namespace attributes {

// Enter on an attribute makes it the source, Enter on another gives it one point from the
// source, within the method's limits; Esc keeps the scores as they stand.
void ModifyAttributes(const app::Context& context, std::int16_t maximumTaken,
                      std::int16_t maximumAdded, Attributes& attributes);

}  // namespace attributes
