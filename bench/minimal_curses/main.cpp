// The start-up baseline: the least a curses program does to show one 80x25 frame and wait
// for a key, as korvath does before its first key.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_CTYPE, "");
  initscr();
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  attron(COLOR_PAIR(1));
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < 80; ++x) {
      const bool edge = y == 0 || y == 24 || x == 0 || x == 79;
      mvaddch(y, x, edge ? ACS_CKBOARD : ' ');
    }
  }
  mvaddstr(12, 30, "One frame");
  refresh();
  getch();
  endwin();
  return 0;
}
