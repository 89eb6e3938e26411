/*
 * Chooses the richest palette the terminal can hold and defines its pairs with the numbers PairFor
 * gives, so drawing can use those numbers directly. It must run after curses has opened the
 * screen.
 */
#include "common/terminal/colour_pairs.h"

#include "common/terminal/provide_curses.h"

namespace terminal {

Palette SetUpColourPairs() {
  // COLORS has its value only after start_color, so the order of these tests matters.
  if (!has_colors() || start_color() == ERR || COLORS < 8) return Palette::kMonochrome;
  // Makes pair 0 light grey on black, which the loop below therefore skips.
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  // The highest pair is 1 + 7 * 16 + 15 = 128, so more than 128 pairs are needed.
  Palette palette = (COLORS >= 16 && COLOR_PAIRS > 128) ? Palette::kSixteen : Palette::kEight;
  if (palette == Palette::kEight && COLOR_PAIRS < 64) return Palette::kMonochrome;
  int textColours = palette == Palette::kSixteen ? 16 : 8;
  for (int background = 0; background < 8; ++background) {
    for (int text = 0; text < textColours; ++text) {
      short pair = PairFor(text, background, palette);
      if (pair != 0) init_pair(pair, CursesColour(text), CursesColour(background));
    }
  }
  return palette;
}

}  // namespace terminal
