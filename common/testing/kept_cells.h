#pragma once
// A check for random-key tests: at every key a screen reads, the cells it does not own (its
// frames, labels and prompts) show what they showed at the screen's first key read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace testing_support {

// A rectangle of cells, 1-based and inclusive.
struct CellArea {
  int x1, y1, x2, y2;
};

struct WatchedScreen {
  int x, y;                     // the screen is showing while
  std::string text;             // this text stands here
  std::vector<CellArea> owned;  // the cells it may change: fields, bar rows, its messages
};

// Passes the keys of another keyboard on; before each, checks the watched screens that are
// showing, and fails the test (once per screen) at the first cell that changed.
class KeptCellsKeyboard : public screen::Keyboard {
 public:
  KeptCellsKeyboard(const screen::Screen& screen, screen::Keyboard& keys,
                    std::vector<WatchedScreen> watched);
  std::uint8_t ReadKeyCode() override;

 private:
  void Check(std::size_t index);

  const screen::Screen& screen_;
  screen::Keyboard& keys_;
  std::vector<WatchedScreen> watched_;
  std::vector<std::optional<screen::Page>> first_;
  std::vector<bool> failed_;
};

}  // namespace testing_support
