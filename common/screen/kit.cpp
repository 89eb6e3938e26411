/*
 * Draws frames, blanks boxes and recolours bars cell by cell. DrawFrame and ClearBox also touch
 * one column to the right and one row below the given corners, so a box cleared with its frame's
 * corners loses its shadow too.
 */
#include "common/screen/kit.h"

#include <cstdlib>

namespace screen {
namespace {

constexpr std::uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200, kBottomRight = 188;
constexpr std::uint8_t kHorizontal = 205, kVertical = 186, kShadow = 177;

}  // namespace

void DrawFrame(Screen& screen, int x1, int y1, int x2, int y2, const ColourScheme& scheme) {
  screen.SetTextColour(scheme[Role::kFrame]);
  screen.PutChar(x1, y1, kTopLeft);
  for (int x = x1 + 1; x < x2; ++x) screen.PutChar(x, y1, kHorizontal);
  screen.PutChar(x2, y1, kTopRight);
  for (int y = y1 + 1; y < y2; ++y) {
    screen.PutChar(x1, y, kVertical);
    screen.PutChar(x2, y, kVertical);
    screen.PutChar(x2 + 1, y, kShadow);
  }
  screen.PutChar(x1, y2, kBottomLeft);
  for (int x = x1 + 1; x < x2; ++x) screen.PutChar(x, y2, kHorizontal);
  screen.PutChar(x2, y2, kBottomRight);
  screen.PutChar(x2 + 1, y2, kShadow);
  // The shadow starts one column in, so the cell below the bottom left corner stays as it was.
  for (int x = x1 + 1; x <= x2 + 1; ++x) screen.PutChar(x, y2 + 1, kShadow);
  screen.GotoXY(x2 + 2, y2 + 1);
  screen.SetTextColour(scheme[Role::kText]);
}

void ClearBox(Screen& screen, int x1, int y1, int x2, int y2) {
  for (int y = y1; y <= y2 + 1; ++y) {
    for (int x = x1; x <= x2 + 1; ++x) screen.PutChar(x, y, ' ');
  }
}

void PaintBar(Screen& screen, int x1, int y1, int x2, int y2, int text, int background) {
  // 7 keeps three background bits, 143 keeps the blink bit 128 and the four colour bits. Text 143
  // on background 9 gives 1 * 16 + 143 = 159.
  const auto attribute = static_cast<std::uint8_t>((background & 7) * 16 + (text & 143));
  const int columns = std::abs(x2 - x1) + 1;
  const int rows = std::abs(y2 - y1) + 1;
  for (int y = y1; y < y1 + rows; ++y) {
    for (int x = x1; x < x1 + columns; ++x) {
      Cell cell = screen.At(x, y);
      cell.attribute = attribute;
      screen.SetCell(x, y, cell);
    }
  }
}

}  // namespace screen
