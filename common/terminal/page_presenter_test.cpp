#include "common/terminal/page_presenter.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/screen/kit.h"
#include "common/terminal/provide_curses.h"

namespace terminal {
namespace {

// A curses screen of 80x25 cells that writes to /dev/null, for the life of the object.
class OffScreenCurses {
 public:
  OffScreenCurses() : output_(std::fopen("/dev/null", "w")), input_(std::fopen("/dev/null", "r")) {
    use_env(FALSE);  // the size below, not the test runner's terminal's
    terminal_ = newterm("xterm", output_, input_);
    if (terminal_ != nullptr) resizeterm(screen::kRows, screen::kColumns);
  }
  ~OffScreenCurses() {
    if (terminal_ != nullptr) {
      endwin();
      delscreen(terminal_);
    }
    std::fclose(output_);
    std::fclose(input_);
  }
  bool started() const { return terminal_ != nullptr; }

 private:
  std::FILE* output_;
  std::FILE* input_;
  SCREEN* terminal_ = nullptr;
};

// The character curses holds for a cell (1-based).
wchar_t CharacterAt(int x, int y) {
  cchar_t cell{};
  mvin_wch(y - 1, x - 1, &cell);
  wchar_t characters[CCHARW_MAX] = {};
  attr_t attributes = 0;
  short pair = 0;
  getcchar(&cell, characters, &attributes, &pair, nullptr);
  return characters[0];
}

screen::Screen ListWithBarOn(int barRow) {
  screen::Screen page;
  for (int row = 8; row <= 19; ++row) page.WriteAt(30, row, "Entry");
  screen::PaintBar(page, 29, barRow, 51, barRow, 15, 1);
  return page;
}

// A cell curses was not handed again keeps what was written there behind the presenter's back.
TEST(PagePresenter, ABarMoveAfterTheFirstPageHandsCursesOnlyTheChangedCells) {
  OffScreenCurses curses;
  ASSERT_TRUE(curses.started());
  PagePresenter presenter(Palette::kMonochrome, "");
  ASSERT_TRUE(presenter.Present(ListWithBarOn(8)));
  const int unchanged[][2] = {{30, 12}, {1, 1}, {80, 25}, {28, 8}, {52, 9}};
  for (const auto& cell : unchanged) mvaddch(cell[1] - 1, cell[0] - 1, 'Z');
  mvaddch(8, 29, 'Z');  // (30, 9): under the bar's new row
  ASSERT_TRUE(presenter.Present(ListWithBarOn(9)));
  for (const auto& cell : unchanged) {
    EXPECT_EQ(CharacterAt(cell[0], cell[1]), L'Z') << cell[0] << "," << cell[1];
  }
  EXPECT_EQ(CharacterAt(30, 9), L'E');
}

TEST(PagePresenter, ARepaintHandsCursesEveryCellAgain) {
  OffScreenCurses curses;
  ASSERT_TRUE(curses.started());
  PagePresenter presenter(Palette::kMonochrome, "");
  ASSERT_TRUE(presenter.Present(ListWithBarOn(8)));
  mvaddch(0, 0, 'Z');
  presenter.RepaintAll();
  ASSERT_TRUE(presenter.Present(ListWithBarOn(8)));
  EXPECT_EQ(CharacterAt(1, 1), L' ');
}

}  // namespace
}  // namespace terminal
