#pragma once
// The one include of curses. Its `struct screen` would clash with namespace screen, so the tag
// is renamed while the header is read; only pointers to it (SCREEN*) are ever used.

#define screen curses_screen
#include <curses.h>
#undef screen
