#include "common/terminal/page_presenter.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <utility>

#include "common/terminal/capabilities.h"
#include "common/terminal/cursor_look.h"
#include "common/terminal/line_drawing.h"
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

void DrawCell(int x, int y, const screen::Cell& cell, const Glyph& glyph, Palette palette) {
  CellStyle style = StyleOf(cell.attribute, palette);
  wchar_t characters[] = {glyph.character, L'\0'};
  cchar_t shown{};
  setcchar(&shown, characters, AttributesOf(style) | static_cast<attr_t>(glyph.attributes),
           style.pair, nullptr);
  // The bottom right cell is drawn although curses cannot move the cursor past it.
  mvadd_wch(y - 1, x - 1, &shown);
}

bool LocaleCanWrite(wchar_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, character, &state) != static_cast<std::size_t>(-1);
}

// The Unicode glyph of the code where the locale's character set has it (always so in UTF-8);
// else curses' line-drawing stand-in (the terminal's alternate characters, or ASCII where it has
// none), else "?".
Glyph GlyphFor(std::uint8_t code) {
  const auto unicode = static_cast<wchar_t>(text::Cp437ToUnicode(code));
  if (LocaleCanWrite(unicode)) return {unicode, A_NORMAL};
  const char letter = LineDrawingFor(code);
  if (letter == 0) return {L'?', A_NORMAL};
  wchar_t characters[CCHARW_MAX] = {};
  attr_t attributes = A_NORMAL;
  short pair = 0;
  getcchar(NCURSES_WACS(letter), characters, &attributes, &pair, nullptr);
  return {characters[0], attributes};
}

}  // namespace

PagePresenter::PagePresenter(Palette palette, std::string cursorStyle)
    : palette_(palette), cursorStyle_(std::move(cursorStyle)) {
  for (int code = 0; code < 256; ++code) glyphs_[code] = GlyphFor(static_cast<std::uint8_t>(code));
}

bool PagePresenter::Present(const screen::Screen& page) {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  if (columns < screen::kColumns || rows < screen::kRows) {
    ShowEnlargeRequest(columns, rows);
    return false;
  }
  if (!shownPage_.known()) erase();
  DrawCells(page);
  ShowCursor(page);
  return true;
}

void PagePresenter::RepaintAll() {
  shownPage_.Forget();
  clearok(stdscr, TRUE);
}

void PagePresenter::DrawCells(const screen::Screen& page) {
  shownPage_.Hand(page.cells(), [this](int x, int y, const screen::Cell& cell) {
    DrawCell(x, y, cell, glyphs_[cell.character], palette_);
  });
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
  erase();
  shownPage_.Forget();
  mvaddstr(0, 0, request.c_str());
  curs_set(0);
  shownShape_.reset();
  refresh();
}

}  // namespace terminal
