/*
 * Shows a list as pages of 34 entries in two columns, filled down the left one first. A position
 * from 0 to 33 on the page is turned into screen cells by ColumnOf and RowOf, and added to first_
 * it gives the entry's index. Move either shifts the bar within the page or loads another page
 * through ShowFrom, which puts the bar back on position 0. The context is held by reference and
 * must outlive the list.
 */
#include "common/screen/two_column_list.h"

#include <algorithm>

#include "common/screen/kit.h"

namespace screen {
namespace {

constexpr int kColumnRows = 17;
constexpr int kPageEntries = 2 * kColumnRows;

}  // namespace

TwoColumnList::TwoColumnList(const app::Context& context, int x, int y, int count, Label label,
                             MarkOf mark, std::optional<HelpTopic> help)
    : context_(context),
      x_(x),
      y_(y),
      count_(count),
      label_(std::move(label)),
      mark_(std::move(mark)),
      help_(help) {}

void TwoColumnList::Draw() {
  Screen& screen = context_.screen;
  ClearBox(screen, x_, y_, x_ + 78, y_ + 22);
  DrawFrame(screen, x_, y_, x_ + 78, y_ + 22, context_.scheme);
  context_.Colour(Role::kFrame);
  screen.PutChar(x_ + 39, y_, 209);
  for (int y = y_ + 1; y <= y_ + 21; ++y) screen.PutChar(x_ + 39, y, 179);
  screen.PutChar(x_ + 39, y_ + 22, 207);
  screen.PutChar(x_, y_ + 2, 199);
  for (int x = x_ + 1; x <= x_ + 77; ++x) screen.PutChar(x, y_ + 2, 196);
  // The divider and the separator both wrote this cell, so the crossing has to be drawn after
  // them.
  screen.PutChar(x_ + 39, y_ + 2, 197);
  screen.PutChar(x_ + 78, y_ + 2, 182);
  context_.Colour(Role::kText);
  first_ = 0;
  DrawPage();
}

int TwoColumnList::ColumnOf(int position) const {
  return position < kColumnRows ? x_ + 2 : x_ + 41;
}

// Both columns share the same rows: position 20 is in the right column, and 20 % 17 = 3 puts it on
// row y_ + 7, beside position 3.
int TwoColumnList::RowOf(int position) const {
  return y_ + 4 + position % kColumnRows;
}

void TwoColumnList::DrawPage() {
  Screen& screen = context_.screen;
  screen.SetBackground(context_.scheme[Role::kBackground]);
  PaintScrollMarker(context_, x_ + 2, y_ + 3, kUpMarker, first_ > 0);
  PaintScrollMarker(context_, x_ + 41, y_ + 21, kDownMarker, first_ + kPageEntries < count_);
  for (int position = 0; position < kPageEntries; ++position) {
    // The 38 blanks cover exactly the bar's cells, x_ + 1 to x_ + 38 or x_ + 40 to x_ + 77, and so
    // spare the divider at x_ + 39.
    screen.WriteAt(ColumnOf(position) - 1, RowOf(position), std::string(38, ' '));
    if (first_ + position < count_) PaintPosition(position, false);
  }
  position_ = 0;
  if (count_ > 0) PaintPosition(0, true);
}

void TwoColumnList::RedrawPage() {
  // DrawPage resets position_ to 0, so the old position is saved first; MoveBar then takes the bar
  // off entry 0 and puts it back.
  const int position = position_;
  DrawPage();
  if (count_ > 0) MoveBar(position);
}

void TwoColumnList::PaintPosition(int position, bool underBar) {
  const int index = first_ + position;
  const int barLeft = ColumnOf(position) - 1;
  PaintEntry(context_, {ColumnOf(position), RowOf(position), barLeft, barLeft + 37}, label_(index),
             mark_ ? mark_(index) : Mark::kNone, underBar);
}

void TwoColumnList::RefreshCurrent() {
  if (count_ > 0) PaintPosition(position_, true);
}

void TwoColumnList::MoveBar(int position) {
  PaintPosition(position_, false);
  position_ = position;
  PaintPosition(position_, true);
}

void TwoColumnList::ShowFrom(int first) {
  first_ = first;
  DrawPage();
}

ListKey TwoColumnList::HandleKey(std::uint8_t key) {
  // Keys that move no bar are handled before the count is looked at, so they reach OwnerKey on an
  // empty list too. There current() is 0 although no entry 0 exists.
  if (!IsMoveKey(key)) return OwnerKey(context_, key, help_);
  return count_ > 0 ? Move(key) : ListKey::kIgnored;
}

ListKey TwoColumnList::Move(std::uint8_t key) {
  const bool inLeft = position_ < kColumnRows;
  switch (key) {
    case keys::kUp:
      if (position_ > 0) {
        MoveBar(position_ - 1);
        return ListKey::kMoved;
      }
      [[fallthrough]];  // from position 1 a page back, as Page Up
    case keys::kPageUp:
      if (first_ == 0) return ListKey::kIgnored;
      // Right can leave first_ at 17, where a full page back would give -17; the clamp shows the
      // list from entry 0.
      ShowFrom(std::max(0, first_ - kPageEntries));
      return ListKey::kMoved;
    case keys::kDown:
      if (current() + 1 >= count_) return ListKey::kIgnored;
      if (position_ < kPageEntries - 1) {
        MoveBar(position_ + 1);
      } else {
        ShowFrom(current() + 1);
      }
      return ListKey::kMoved;
    case keys::kLeft:
      if (!inLeft) {
        MoveBar(position_ - kColumnRows);
        return ListKey::kMoved;
      }
      if (first_ == 0) return ListKey::kIgnored;
      ShowFrom(std::max(0, first_ - kColumnRows));
      return ListKey::kMoved;
    case keys::kRight:
      if (inLeft) {
        // The neighbour in the right column must exist: with 20 entries, Right from entry 2
        // reaches 19, but from entry 3 it is ignored.
        if (current() + kColumnRows >= count_) return ListKey::kIgnored;
        MoveBar(position_ + kColumnRows);
        return ListKey::kMoved;
      }
      // Scrolls half a page only when 17 more entries follow the right column's first.
      if (count_ - (first_ + kColumnRows) - 1 < kColumnRows) return ListKey::kIgnored;
      // The old right column becomes the left one and the bar goes to its top, whatever row it was
      // on. From first_ = 0 this takes at least 35 entries; with 34 the key is ignored.
      ShowFrom(first_ + kColumnRows);
      return ListKey::kMoved;
    default:  // Page Down
      if (first_ + kPageEntries >= count_) return ListKey::kIgnored;
      ShowFrom(first_ + kPageEntries);
      return ListKey::kMoved;
  }
}

}  // namespace screen
