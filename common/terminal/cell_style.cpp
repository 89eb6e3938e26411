#include "common/terminal/cell_style.h"

#include <array>

namespace terminal {
namespace {

// Curses numbers its eight base colours black, red, green, yellow, blue, magenta, cyan, white;
// DOS numbers them black, blue, green, cyan, red, magenta, brown, light grey.
constexpr std::array<short, 8> kDosToCurses = {0, 4, 2, 6, 1, 5, 3, 7};
static_assert(kDosToCurses.size() == 8);

constexpr int kBright = 8;
constexpr int kLightGrey = 7;

}  // namespace

short CursesColour(int dosColour) {
  short base = kDosToCurses[dosColour & 7];
  return static_cast<short>((dosColour & kBright) ? base + kBright : base);
}

// Sixteen colours use pairs 1-128 (pair 0 stays light grey on black); eight colours fit in 64
// pairs by counting the text colour down from light grey, which makes light grey on black pair 0.
short PairFor(int foreground, int background, Palette palette) {
  int back = background & 7;
  switch (palette) {
    case Palette::kSixteen:
      return static_cast<short>(1 + back * 16 + (foreground & 15));
    case Palette::kEight:
      return static_cast<short>(back * 8 + (kLightGrey - (foreground & 7)));
    case Palette::kMonochrome:
      break;
  }
  return 0;
}

CellStyle StyleOf(std::uint8_t attribute, Palette palette) {
  int foreground = attribute & 15;
  int background = (attribute >> 4) & 7;
  CellStyle style;
  style.pair = PairFor(foreground, background, palette);
  style.bold = palette != Palette::kSixteen && (foreground & kBright) != 0;
  style.blink = (attribute & 128) != 0;
  style.reverse = palette == Palette::kMonochrome && background != 0;
  return style;
}

}  // namespace terminal
