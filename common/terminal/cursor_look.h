#pragma once
// How the four cursor shapes of the screen are drawn on a terminal.

#include "common/screen/screen.h"

namespace terminal {

struct CursorLook {
  int visibility;   // for curs_set: 0 hidden, 1 normal, 2 very visible
  int cursorStyle;  // the DECSCUSR parameter where the terminal has it; 0 for none
};

// Normal is a blinking underline as on a PC; the editor's overwrite and insert shapes are a
// block and a bar, and stay apart (very visible and normal) where the style cannot be set.
CursorLook LookOf(screen::CursorShape shape);

}  // namespace terminal
