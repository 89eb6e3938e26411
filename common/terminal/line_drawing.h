#pragma once
// Stand-ins for CP437 glyphs on a terminal whose character set cannot show them.

#include <cstdint>

namespace terminal {

// The curses line-drawing letter (of the ACS_ and WACS_ names: 'l' the upper left corner, 'q' a
// line, 'a' the checker board, '-' an arrow up, ...) that stands in for a box, shade, block or
// arrow glyph of CP437; 0 for the other codes.
char LineDrawingFor(std::uint8_t code);

}  // namespace terminal
