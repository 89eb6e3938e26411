#pragma once
// The two-column list of 2 x 17 entries (weapon and non-weapon proficiencies, spells).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/screen/context.h"
#include "common/screen/help_screens.h"
#include "common/screen/list_keys.h"
#include "common/screen/list_marks.h"
#include "common/screen/scrolling_list.h"

namespace screen {

class TwoColumnList {
 public:
  using Label = ScrollingList::Label;
  using MarkOf = ScrollingList::MarkOf;

  // Frame DrawFrame(x, y, x + 78, y + 22) with its divider and separator; the owner writes
  // its header on row y + 1 after Draw.
  TwoColumnList(const app::Context& context, int x, int y, int count, Label label, MarkOf mark,
                std::optional<HelpTopic> help);

  // The cleared frame and the page of the first entry, with the bar on it.
  void Draw();
  ListKey HandleKey(std::uint8_t key);
  // Repaints the entry under the bar (after its mark or label changed).
  void RefreshCurrent();
  // Repaints the page's entries (after marks changed beyond the bar); the bar stays.
  void RedrawPage();
  int current() const { return first_ + position_; }

 private:
  void DrawPage();
  ListKey Move(std::uint8_t key);
  void PaintPosition(int position, bool underBar);
  void MoveBar(int position);
  void ShowFrom(int first);
  int ColumnOf(int position) const;
  int RowOf(int position) const;

  const app::Context& context_;
  int x_, y_;
  int count_;
  Label label_;
  MarkOf mark_;
  std::optional<HelpTopic> help_;
  int first_ = 0;
  int position_ = 0;  // 0 ... 33 on the page
};

}  // namespace screen
