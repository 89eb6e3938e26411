#pragma once
// Draws the 80x25 cell buffer and its cursor on the curses screen.

#include <array>
#include <optional>
#include <string>

#include "common/screen/screen.h"
#include "common/terminal/cell_style.h"
#include "common/terminal/shown_page.h"

namespace terminal {

// How a CP437 code is written: a character and the curses attributes it needs besides the
// cell's own (the alternate character set, for a line-drawing stand-in).
struct Glyph {
  wchar_t character = L' ';
  unsigned long attributes = 0;
};

class PagePresenter {
 public:
  // `cursorStyle` is the terminal's control string for setting the cursor style, empty if none.
  // Made once curses has started, in the locale the terminal is used in.
  PagePresenter(Palette palette, std::string cursorStyle);

  // Shows the page at the top left with its cursor, handing curses only the cells that changed
  // since the page shown last; on a terminal smaller than the page shows a request to enlarge
  // it instead. Returns whether the page is shown.
  bool Present(const screen::Screen& page);
  // Makes the next Present repaint the whole terminal (after a resize or a redraw request).
  void RepaintAll();

 private:
  void DrawCells(const screen::Screen& page);
  void ShowCursor(const screen::Screen& page);
  void ShowEnlargeRequest(int columns, int rows);

  Palette palette_;
  std::string cursorStyle_;
  std::array<Glyph, 256> glyphs_;
  std::optional<screen::CursorShape> shownShape_;
  ShownPage shownPage_;
};

}  // namespace terminal
