#pragma once
// The one-column scrolling list of 12 rows (worlds, races, classes, schools, sources).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/screen/context.h"
#include "common/screen/help_screens.h"
#include "common/screen/list_keys.h"
#include "common/screen/list_marks.h"

namespace screen {

struct ScrollingListLayout {
  int x = 0, y = 0, width = 0;  // frame DrawFrame(x, y, x + width, y + 17)
  std::string title;            // at (x + 2, y + 2)
  std::optional<HelpTopic> help;
  Role titleRole = Role::kTitle;
};

class ScrollingList {
 public:
  using Label = std::function<std::string(int index)>;
  using MarkOf = std::function<Mark(int index)>;

  ScrollingList(const app::Context& context, ScrollingListLayout layout, int count, Label label,
                MarkOf mark = {});

  // Frame, title and the window from its first entry, bar on the first row.
  void Draw();
  // Moves the bar (Up, Down, Page Up/Down, Left, Right), shows help on F1, and reports
  // Enter and Esc; any other key is reported as kOther for the owner to use or ignore.
  ListKey HandleKey(std::uint8_t key);
  // Repaints the bar row after the owner changed the current entry's mark.
  void RefreshCurrent();
  int current() const { return first_ + row_; }
  int first() const { return first_; }

 private:
  void DrawWindow();
  ListKey Move(std::uint8_t key);
  void PaintRow(int row, bool underBar);
  void MoveBar(int row);
  void ShowFrom(int first);

  const app::Context& context_;
  ScrollingListLayout layout_;
  int count_;
  Label label_;
  MarkOf mark_;
  int first_ = 0;
  int row_ = 0;
};

}  // namespace screen
