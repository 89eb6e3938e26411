#pragma once
// How a cell's attribute byte (DOS colours and blink) is shown with curses colour pairs.

#include <cstdint>

namespace terminal {

// What the terminal offers: 16 colours, 8 colours (bright text drawn bold), or none.
enum class Palette { kSixteen, kEight, kMonochrome };

struct CellStyle {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellStyle&) const = default;
};

// The curses colour number of a DOS colour 0-15 (DOS 1 is blue, curses 1 is red).
short CursesColour(int dosColour);
// The colour pair that shows DOS text colour `foreground` on `background`. Pair 0 is curses'
// default pair, light grey on black, so it needs no set-up.
short PairFor(int foreground, int background, Palette palette);
// The style of an attribute byte: bits 0-3 text colour, 4-6 background, 7 blink.
CellStyle StyleOf(std::uint8_t attribute, Palette palette);

}  // namespace terminal
