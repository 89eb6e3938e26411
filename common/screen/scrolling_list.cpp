/*
 * Shows a long list twelve entries at a time with a bar on one of them. The top entry's index,
 * first_, plus the bar's row, row_, gives the current entry. HandleKey passes movement keys to
 * Move, which repaints two rows through MoveBar or the whole window through ShowFrom. Labels and
 * marks are fetched anew at each painting, so the owner's data can change between keys.
 */
#include "common/screen/scrolling_list.h"

#include <algorithm>

#include "common/screen/kit.h"

namespace screen {
namespace {

constexpr int kWindowRows = 12;

}  // namespace

ScrollingList::ScrollingList(const app::Context& context, ScrollingListLayout layout, int count,
                             Label label, MarkOf mark)
    : context_(context),
      layout_(std::move(layout)),
      count_(count),
      label_(std::move(label)),
      mark_(std::move(mark)) {}

void ScrollingList::Draw() {
  Screen& screen = context_.screen;
  DrawFrame(screen, layout_.x, layout_.y, layout_.x + layout_.width, layout_.y + 17,
            context_.scheme);
  context_.Colour(layout_.titleRole);
  screen.WriteAt(layout_.x + 2, layout_.y + 2, layout_.title);
  context_.Colour(Role::kText);
  DrawWindow();
}

void ScrollingList::DrawWindow() {
  Screen& screen = context_.screen;
  const int x = layout_.x, y = layout_.y;
  screen.SetBackground(context_.scheme[Role::kBackground]);
  PaintScrollMarker(context_, x + 2, y + 3, kUpMarker, first_ > 0);
  PaintScrollMarker(context_, x + 2, y + 16, kDownMarker, first_ + kWindowRows < count_);
  for (int row = 0; row < kWindowRows; ++row) {
    // Blanks go down before the label, so a shorter label or a row past the last entry keeps
    // nothing of the previous window.
    screen.WriteAt(x + 1, y + 4 + row, std::string(layout_.width - 1, ' '));
    if (first_ + row < count_) PaintRow(row, false);
  }
  row_ = 0;
  if (count_ > 0) PaintRow(0, true);
}

void ScrollingList::PaintRow(int row, bool underBar) {
  const int index = first_ + row;
  const int x = layout_.x;
  PaintEntry(context_, {x + 2, layout_.y + 4 + row, x + 1, x + layout_.width - 1}, label_(index),
             mark_ ? mark_(index) : Mark::kNone, underBar);
}

void ScrollingList::MoveBar(int row) {
  PaintRow(row_, false);
  row_ = row;
  PaintRow(row_, true);
}

void ScrollingList::ShowFrom(int first) {
  first_ = first;
  DrawWindow();
}

void ScrollingList::RefreshCurrent() {
  if (count_ > 0) PaintRow(row_, true);
}

ListKey ScrollingList::HandleKey(std::uint8_t key) {
  if (!IsMoveKey(key)) return OwnerKey(context_, key, layout_.help);
  return count_ > 0 ? Move(key) : ListKey::kIgnored;
}

ListKey ScrollingList::Move(std::uint8_t key) {
  switch (key) {
    case keys::kUp:
      if (row_ > 0) {
        MoveBar(row_ - 1);
        return ListKey::kMoved;
      }
      // On the top row Up turns back a whole window and the bar lands on its top row: from entry
      // 12 it goes to entry 0, not 11.
      [[fallthrough]];
    case keys::kPageUp:
    case keys::kLeft:
      if (first_ == 0) return ListKey::kIgnored;
      ShowFrom(std::max(0, first_ - kWindowRows));
      return ListKey::kMoved;
    case keys::kDown:
      // An entry must follow the current one, so neither branch can paint an index past the end.
      // From row 11 of the first window, entry 12 becomes the new top.
      if (current() + 1 >= count_) return ListKey::kIgnored;
      if (row_ < kWindowRows - 1) {
        MoveBar(row_ + 1);
      } else {
        ShowFrom(current() + 1);
      }
      return ListKey::kMoved;
    default:  // Page Down and Right
      if (first_ + kWindowRows >= count_) return ListKey::kIgnored;
      ShowFrom(first_ + kWindowRows);
      return ListKey::kMoved;
  }
}

}  // namespace screen
