#pragma once
// The kit's drawing operations on the cell buffer.

#include <algorithm>
#include <cstdint>

#include "common/screen/colour_scheme.h"
#include "common/screen/screen.h"

namespace screen {

// A double-line box with a shadow one column right and one row below; the inside is not
// blanked. Lines in the frame colour, then the text colour becomes normal text.
void DrawFrame(Screen& screen, int x1, int y1, int x2, int y2, const ColourScheme& scheme);
// Blanks columns x1 ... x2 + 1 and rows y1 ... y2 + 1 in the current colours.
void ClearBox(Screen& screen, int x1, int y1, int x2, int y2);
// Recolours |x2 - x1| + 1 columns from x1 and |y2 - y1| + 1 rows from y1 to
// (background AND 7) * 16 + (text AND 143), characters untouched.
void PaintBar(Screen& screen, int x1, int y1, int x2, int y2, int text, int background);

inline std::int16_t Min(std::int16_t a, std::int16_t b) {
  return std::min(a, b);
}
inline std::int16_t Max(std::int16_t a, std::int16_t b) {
  return std::max(a, b);
}

}  // namespace screen
