/*
 * Checks which cells ShownPage hands on, by recording the positions its callback receives. Each
 * test hands one page first, and the later ones hand a second to see what the remembered page
 * leaves out.
 */
#include "common/terminal/shown_page.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/screen/kit.h"

namespace terminal {
namespace {

using Position = std::pair<int, int>;

// Also makes `page` the remembered one, so some tests call it for that effect and drop the result.
std::vector<Position> Handed(ShownPage& shown, const screen::Screen& page) {
  std::vector<Position> handed;
  shown.Hand(page.cells(), [&](int x, int y, const screen::Cell&) { handed.push_back({x, y}); });
  return handed;
}

// A framed list with its bar on row `barRow`, as a list screen shows it.
screen::Screen ListWithBarOn(int barRow) {
  screen::Screen page;
  screen::DrawFrame(page, 28, 4, 52, 21, screen::ColourScheme{});
  for (int row = 8; row <= 19; ++row) page.WriteAt(30, row, "Entry " + std::to_string(row));
  screen::PaintBar(page, 29, barRow, 51, barRow, 15, 1);
  return page;
}

TEST(ShownPage, TheFirstPageHandsEveryCell) {
  ShownPage shown;
  EXPECT_EQ(Handed(shown, ListWithBarOn(8)).size(), 80u * 25u);
  EXPECT_TRUE(shown.known());
}

TEST(ShownPage, ABarMoveHandsOnlyTheCellsOfTheTwoBarRows) {
  ShownPage shown;
  Handed(shown, ListWithBarOn(8));
  const std::vector<Position> handed = Handed(shown, ListWithBarOn(9));
  std::vector<Position> expected;
  for (int row : {8, 9}) {
    // Listed row by row, as Hand walks the page: columns 29 to 51 are 23 cells, so two rows make
    // 46.
    for (int x = 29; x <= 51; ++x) expected.push_back({x, row});
  }
  EXPECT_EQ(handed, expected);
  // The same page a second time differs nowhere from the remembered one.
  EXPECT_TRUE(Handed(shown, ListWithBarOn(9)).empty());
}

TEST(ShownPage, AForgottenPageHandsEveryCellAgain) {
  ShownPage shown;
  Handed(shown, ListWithBarOn(8));
  shown.Forget();
  EXPECT_FALSE(shown.known());
  EXPECT_EQ(Handed(shown, ListWithBarOn(8)).size(), 80u * 25u);
}

}  // namespace
}  // namespace terminal
