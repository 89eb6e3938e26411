#include "common/terminal/line_drawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace terminal {
namespace {

// The letters are those of curses' ACS_ names given beside each case.
TEST(LineDrawingFor, StandsInForThePiecesOfFramesListsAndHelpScreens) {
  struct Case {
    int code;
    char letter;
  };
  const std::vector<Case> cases = {
      {201, 'l'},  // ULCORNER for the double corner
      {187, 'k'},  // URCORNER
      {200, 'm'},  // LLCORNER
      {188, 'j'},  // LRCORNER
      {205, 'q'},  // HLINE for the double line
      {186, 'x'},  // VLINE
      {177, 'a'},  // CKBOARD, the frame's shadow
      {209, 'w'},  // TTEE, the divider meeting the top
      {207, 'v'},  // BTEE, the divider meeting the bottom
      {199, 't'},  // LTEE, a separator meeting the left side
      {182, 'u'},  // RTEE, a separator meeting the right side
      {197, 'n'},  // PLUS, the separator crossing the divider
      {196, 'q'},  // HLINE
      {179, 'x'},  // VLINE
      {218, 'l'},  // ULCORNER
      {191, 'k'},  // URCORNER
      {192, 'm'},  // LLCORNER
      {217, 'j'},  // LRCORNER
      {30, '-'},   // UARROW, a list's up marker
      {31, '.'},   // DARROW, a list's down marker
      {16, '+'},   // RARROW, in help screens
      {17, ','},   // LARROW, in help screens
      {219, '0'},  // BLOCK
  };
  for (const Case& c : cases) EXPECT_EQ(LineDrawingFor(c.code), c.letter) << c.code;
}

TEST(LineDrawingFor, CoversEveryBoxDrawingCodeAndNothingPlain) {
  for (int code = 179; code <= 218; ++code) EXPECT_NE(LineDrawingFor(code), 0) << code;
  // Blank, "A", "q", the house, e acute, sharp s, the no-break space.
  for (int code : {0, 32, 65, 113, 127, 130, 225, 255}) EXPECT_EQ(LineDrawingFor(code), 0) << code;
}

}  // namespace
}  // namespace terminal
