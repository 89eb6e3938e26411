#include "common/terminal/curses_terminal.h"
