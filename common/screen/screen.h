#pragma once
// The 80x25 text page: the single source of truth of what the programs show.
// Every kit operation changes only this buffer; the terminal presents it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace screen {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kSaveSlots = 2;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = 7;  // bits 0-3 text, 4-6 background, 7 blink
  bool operator==(const Cell&) const = default;
};

using Page = std::array<Cell, kColumns * kRows>;

enum class CursorShape { kHidden, kNormal, kOverwrite, kInsert };

class Screen {
 public:
  Screen() { Clear(); }

  // Cells by 1-based column and row; positions off the page are ignored on writing.
  const Cell& At(int x, int y) const;
  void SetCell(int x, int y, Cell cell);
  const Page& cells() const { return cells_; }

  // Text colour: 0-15; a value above 15 also sets blink. Background: low three bits count.
  void SetTextColour(int colour) { textColour_ = colour; }
  void SetBackground(int colour) { background_ = colour; }
  int textColour() const { return textColour_; }
  int background() const { return background_; }
  std::uint8_t CurrentAttribute() const;

  // Writes at the cursor in the current colours and moves the cursor on; text that runs
  // past column 80 continues on the next row, text past the last row is dropped.
  void Write(std::string_view text);
  void WriteAt(int x, int y, std::string_view text);
  // One character code at a position, in the current colours.
  void PutChar(int x, int y, std::uint8_t code);
  // Blanks the page in the current colours; cursor to (1, 1).
  void Clear();
  void GotoXY(int x, int y);
  int cursorX() const { return cursorX_; }
  int cursorY() const { return cursorY_; }

  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }
  CursorShape cursorShape() const { return cursorShape_; }

  void SaveScreen(int slot);
  void RestoreScreen(int slot);

  // How many writes fell off the page (and were dropped): none on a correct screen.
  int offPageWrites() const { return offPageWrites_; }

  // The characters of one row (1-based) from column `from` for `length` columns.
  std::string TextAt(int x, int y, int length) const;

 private:
  Page cells_{};
  std::array<Page, kSaveSlots + 1> slots_{};
  int textColour_ = 7;
  int background_ = 0;
  int cursorX_ = 1;
  int cursorY_ = 1;
  CursorShape cursorShape_ = CursorShape::kHidden;
  int offPageWrites_ = 0;
};

// Renders the page as 25 UTF-8 lines, for failure messages and golden screens.
std::string DumpScreen(const Screen& screen);

}  // namespace screen
