#include "common/terminal/page_presenter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/terminal/capabilities.h"
#include "common/terminal/cursor_look.h"
#include "common/terminal/provide_curses.h"
#include "common/text/cp437.h"

namespace terminal {
namespace {

attr_t AttributesOf(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.blink) attributes |= A_BLINK;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

void DrawCell(int x, int y, const screen::Cell& cell, Palette palette) {
  CellStyle style = StyleOf(cell.attribute, palette);
  wchar_t glyph[] = {static_cast<wchar_t>(text::Cp437ToUnicode(cell.character)), L'\0'};
  cchar_t shown{};
  setcchar(&shown, glyph, AttributesOf(style), style.pair, nullptr);
  // The bottom right cell is drawn although curses cannot move the cursor past it.
  mvadd_wch(y - 1, x - 1, &shown);
}

}  // namespace

PagePresenter::PagePresenter(Palette palette, std::string cursorStyle)
    : palette_(palette), cursorStyle_(std::move(cursorStyle)) {}

bool PagePresenter::Present(const screen::Screen& page) {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  erase();
  if (columns < screen::kColumns || rows < screen::kRows) {
    ShowEnlargeRequest(columns, rows);
    return false;
  }
  DrawCells(page);
  ShowCursor(page);
  return true;
}

void PagePresenter::RepaintAll() {
  clearok(stdscr, TRUE);
}

void PagePresenter::DrawCells(const screen::Screen& page) const {
  for (int y = 1; y <= screen::kRows; ++y) {
    for (int x = 1; x <= screen::kColumns; ++x) DrawCell(x, y, page.At(x, y), palette_);
  }
}

// Curses has no cursor style of its own: the style's control string is written after the
// screen update, straight to the terminal.
void PagePresenter::ShowCursor(const screen::Screen& page) {
  move(std::clamp(page.cursorY(), 1, screen::kRows) - 1,
       std::clamp(page.cursorX(), 1, screen::kColumns) - 1);
  bool shapeChanged = shownShape_ != page.cursorShape();
  CursorLook look = LookOf(page.cursorShape());
  if (shapeChanged) curs_set(look.visibility);
  refresh();
  shownShape_ = page.cursorShape();
  if (!shapeChanged || look.cursorStyle == 0) return;
  std::fputs(WithParameter(cursorStyle_, look.cursorStyle).c_str(), stdout);
  std::fflush(stdout);
}

void PagePresenter::ShowEnlargeRequest(int columns, int rows) {
  std::string request = "Please enlarge the terminal to " + std::to_string(screen::kColumns) +
                        " x " + std::to_string(screen::kRows) + " (it is now " +
                        std::to_string(columns) + " x " + std::to_string(rows) + ").";
  mvaddstr(0, 0, request.c_str());
  curs_set(0);
  shownShape_.reset();
  refresh();
}

}  // namespace terminal
