/*
 * Checks the colour arithmetic without starting curses; only its colour constants are used. The
 * tests go from single colours to pairs and then to whole attribute bytes, in the order in which
 * StyleOf builds on the other functions.
 */
#include "common/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "common/terminal/provide_curses.h"

namespace terminal {
namespace {

TEST(CursesColour, MapsTheDosOrderOntoCursesColours) {
  // The index is the DOS colour. The second half repeats the first with 8 added, as bright colours
  // keep their base colour.
  const short expected[16] = {
      COLOR_BLACK,     COLOR_BLUE,        COLOR_GREEN,      COLOR_CYAN,
      COLOR_RED,       COLOR_MAGENTA,     COLOR_YELLOW,     COLOR_WHITE,
      COLOR_BLACK + 8, COLOR_BLUE + 8,    COLOR_GREEN + 8,  COLOR_CYAN + 8,
      COLOR_RED + 8,   COLOR_MAGENTA + 8, COLOR_YELLOW + 8, COLOR_WHITE + 8};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(CursesColour(dos), expected[dos]) << dos;
}

// Every text colour on every background has its own pair, within what the palette offers, and
// light grey on black is curses' default pair 0.
TEST(PairFor, GivesEachCombinationItsOwnPairWithinThePalette) {
  struct Case {
    Palette palette;
    int textColours;
    int pairLimit;
  };
  // Sixteen colours need 8 * 16 = 128 pairs numbered from 1, so the limit is 129; eight colours
  // need 8 * 8 = 64 numbered from 0.
  for (const Case& c : {Case{Palette::kSixteen, 16, 129}, Case{Palette::kEight, 8, 64}}) {
    std::set<short> seen;
    for (int background = 0; background < 8; ++background) {
      for (int text = 0; text < c.textColours; ++text) {
        short pair = PairFor(text, background, c.palette);
        EXPECT_LT(pair, c.pairLimit);
        EXPECT_GE(pair, 0);
        seen.insert(pair);
      }
    }
    // The set drops duplicates, so its size reaches the number of combinations only if no two
    // share a pair.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(8 * c.textColours));
  }
  // With eight colours the pair is 0 * 8 + (7 - 7) = 0; with sixteen it is 1 + 0 * 16 + 7 = 8.
  EXPECT_EQ(PairFor(7, 0, Palette::kEight), 0);
  EXPECT_NE(PairFor(7, 0, Palette::kSixteen), 0);
}

TEST(StyleOf, ShowsBrightTextAsColoursOrBoldAndBlinkAsBlink) {
  // Light cyan (11) on red (4), blinking.
  std::uint8_t attribute = 128 | (4 << 4) | 11;
  // With sixteen colours the bright cyan is a colour of its own: pair 1 + 4 * 16 + 11 = 76, not
  // bold.
  CellStyle sixteen = StyleOf(attribute, Palette::kSixteen);
  EXPECT_EQ(sixteen, (CellStyle{PairFor(11, 4, Palette::kSixteen), false, true, false}));
  // With eight colours, 11 falls back to 3 and bold carries the brightness: pair 4 * 8 + (7 - 3) =
  // 36.
  CellStyle eight = StyleOf(attribute, Palette::kEight);
  EXPECT_EQ(eight, (CellStyle{PairFor(3, 4, Palette::kEight), true, true, false}));
}

TEST(StyleOf, UsesOnlyTheLowThreeBitsOfTheBackground) {
  // Bit 7 is blink, so a background above 7 cannot be stored; bits 4-6 are the background.
  EXPECT_EQ(StyleOf(0x70, Palette::kSixteen).pair, PairFor(0, 7, Palette::kSixteen));
  // 0xF0 differs from 0x70 only in bit 7, so the pair is the same and blink is added.
  EXPECT_EQ(StyleOf(0xF0, Palette::kSixteen).pair, PairFor(0, 7, Palette::kSixteen));
  EXPECT_TRUE(StyleOf(0xF0, Palette::kSixteen).blink);
}

TEST(StyleOf, ShowsTheBarInReverseWithoutColours) {
  // A background other than black turns into reverse, the bright bit into bold, and light grey on
  // black stays unstyled.
  EXPECT_EQ(StyleOf(0x70, Palette::kMonochrome), (CellStyle{0, false, false, true}));
  EXPECT_EQ(StyleOf(0x0F, Palette::kMonochrome), (CellStyle{0, true, false, false}));
  EXPECT_EQ(StyleOf(0x07, Palette::kMonochrome), (CellStyle{}));
}

}  // namespace
}  // namespace terminal
