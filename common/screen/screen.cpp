/*
 * Holds the page buffer and the rules for writing to it. The cursor and the two colours are shared
 * state: Write, PutChar and Clear take the attribute from the current colours, and Write also
 * moves the cursor. Characters reach the buffer through SetCell, which drops and counts positions
 * off the page.
 */
#include "common/screen/screen.h"

#include "common/text/cp437.h"

namespace screen {
namespace {

bool OnPage(int x, int y) {
  return x >= 1 && x <= kColumns && y >= 1 && y <= kRows;
}
int IndexOf(int x, int y) {
  // Rows are stored one after another: (80, 25) gives 24 * 80 + 79 = 1999, the last cell.
  return (y - 1) * kColumns + (x - 1);
}

}  // namespace

const Cell& Screen::At(int x, int y) const {
  static const Cell kOffPage{};
  return OnPage(x, y) ? cells_[IndexOf(x, y)] : kOffPage;
}

void Screen::SetCell(int x, int y, Cell cell) {
  if (OnPage(x, y)) {
    cells_[IndexOf(x, y)] = cell;
  } else {
    ++offPageWrites_;
  }
}

std::uint8_t Screen::CurrentAttribute() const {
  // Colour 30 becomes 14 with the blink bit, 142.
  int text = (textColour_ & 15) | (textColour_ > 15 ? 128 : 0);
  return static_cast<std::uint8_t>((background_ & 7) * 16 + text);
}

void Screen::Write(std::string_view text) {
  for (char c : text) {
    if (cursorY_ > kRows) {
      // The whole remainder of the text counts as one dropped write.
      offPageWrites_ += 1;
      return;
    }
    SetCell(cursorX_, cursorY_, {static_cast<std::uint8_t>(c), CurrentAttribute()});
    if (++cursorX_ > kColumns) {
      cursorX_ = 1;
      ++cursorY_;
    }
  }
}

void Screen::WriteAt(int x, int y, std::string_view text) {
  GotoXY(x, y);
  Write(text);
}

void Screen::PutChar(int x, int y, std::uint8_t code) {
  SetCell(x, y, {code, CurrentAttribute()});
}

void Screen::Clear() {
  cells_.fill({' ', CurrentAttribute()});
  GotoXY(1, 1);
}

void Screen::GotoXY(int x, int y) {
  cursorX_ = x;
  cursorY_ = y;
}

void Screen::SaveScreen(int slot) {
  // Slots count from 1, so element 0 stays unused; other numbers are ignored.
  if (slot >= 1 && slot <= kSaveSlots) slots_[slot] = cells_;
}

void Screen::RestoreScreen(int slot) {
  if (slot >= 1 && slot <= kSaveSlots) cells_ = slots_[slot];
}

std::string Screen::TextAt(int x, int y, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) out += static_cast<char>(At(x + i, y).character);
  return out;
}

std::string DumpScreen(const Screen& screen) {
  std::string out;
  for (int y = 1; y <= kRows; ++y) {
    out += text::Cp437ToUtf8(screen.TextAt(1, y, kColumns));
    out += '\n';
  }
  return out;
}

}  // namespace screen
