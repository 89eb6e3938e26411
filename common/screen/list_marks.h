#pragma once
// Marked states of list entries and the colours a row takes in each.

#include "common/screen/colour_scheme.h"

namespace screen {

enum class Mark { kNone, kFirst, kSecond };

// Text colour of a row: plain, or under the bar.
int RowTextColour(const ColourScheme& scheme, Mark mark, bool underBar);

}  // namespace screen
