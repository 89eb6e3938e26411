/*
 * Maps a cursor shape to its curs_set level and style parameter with one switch.
 */
#include "common/terminal/cursor_look.h"

namespace terminal {

CursorLook LookOf(screen::CursorShape shape) {
  switch (shape) {
    case screen::CursorShape::kNormal:
      return {1, 3};
    case screen::CursorShape::kOverwrite:
      return {2, 1};
    case screen::CursorShape::kInsert:
      return {1, 5};
    case screen::CursorShape::kHidden:
      // Leaves the switch for the zero look below.
      break;
  }
  return {0, 0};
}

}  // namespace terminal
