/*
 * Compares the page, at every key request, with a snapshot taken when each watched text was first
 * seen. ReadKeyCode finds the showing screens by their text and gives each index to Check, which
 * stores the snapshot or looks for a change outside the owned areas. Snapshots and failure flags
 * share the index of the watched list.
 */
#include "common/testing/kept_cells.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {
namespace {

bool IsOwned(const std::vector<CellArea>& owned, int x, int y) {
  return std::any_of(owned.begin(), owned.end(), [&](const CellArea& area) {
    return x >= area.x1 && x <= area.x2 && y >= area.y1 && y <= area.y2;
  });
}

}  // namespace

// The sizes come from watched_, not from the moved-from parameter, so watched_ must stay declared
// before first_ and failed_.
KeptCellsKeyboard::KeptCellsKeyboard(const screen::Screen& screen, screen::Keyboard& keys,
                                     std::vector<WatchedScreen> watched)
    : screen_(screen),
      keys_(keys),
      watched_(std::move(watched)),
      first_(watched_.size()),
      failed_(watched_.size(), false) {}

std::uint8_t KeptCellsKeyboard::ReadKeyCode() {
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    const WatchedScreen& watched = watched_[i];
    const int length = static_cast<int>(watched.text.size());
    if (screen_.TextAt(watched.x, watched.y, length) == watched.text) Check(i);
  }
  return keys_.ReadKeyCode();
}

void KeptCellsKeyboard::Check(std::size_t index) {
  // The snapshot is never renewed: a screen that is left and shown again is still compared with
  // its first showing.
  if (!first_[index]) {
    first_[index] = screen_.cells();
    return;
  }
  if (failed_[index]) return;
  const WatchedScreen& watched = watched_[index];
  for (int y = 1; y <= screen::kRows; ++y) {
    for (int x = 1; x <= screen::kColumns; ++x) {
      if (IsOwned(watched.owned, x, y)) continue;
      // Cells lie row by row, so (1, 2) is at index 80.
      const screen::Cell& was = (*first_[index])[(y - 1) * screen::kColumns + (x - 1)];
      const screen::Cell& is = screen_.At(x, y);
      if (is == was) continue;
      failed_[index] = true;
      ADD_FAILURE() << "on the screen showing \"" << watched.text << "\" the cell (" << x << ", "
                    << y << ") changed from " << int{was.character} << "/" << int{was.attribute}
                    << " to " << int{is.character} << "/" << int{is.attribute} << "\n"
                    << screen::DumpScreen(screen_);
      return;
    }
  }
}

}  // namespace testing_support
