#pragma once
// The page last handed to curses, so that the next page hands it only the cells that changed.

#include "common/screen/screen.h"

namespace terminal {

class ShownPage {
 public:
  // Calls `draw(x, y, cell)` (1-based) for each cell of `page` that differs from the page
  // handed last, or for every cell when none is known; then knows `page` as handed.
  template <typename Draw>
  void Hand(const screen::Page& page, Draw draw) {
    for (int y = 1; y <= screen::kRows; ++y) {
      for (int x = 1; x <= screen::kColumns; ++x) {
        const std::size_t at = static_cast<std::size_t>((y - 1) * screen::kColumns + (x - 1));
        if (known_ && page[at] == shown_[at]) continue;
        draw(x, y, page[at]);
      }
    }
    shown_ = page;
    known_ = true;
  }
  // The terminal no longer shows the page handed last (a resize, a redraw, other text).
  void Forget() { known_ = false; }
  bool known() const { return known_; }

 private:
  screen::Page shown_{};
  bool known_ = false;
};

}  // namespace terminal
