#pragma once
// The curses colour pairs the presenter draws the DOS colours with.

#include "common/terminal/cell_style.h"

namespace terminal {

// Starts colours in the current curses screen and sets up a pair for every DOS text colour on
// every background the terminal can show; returns the palette that it can show.
Palette SetUpColourPairs();

}  // namespace terminal
