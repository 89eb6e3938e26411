#pragma once
// The one-line text editor.

#include <string>
#include <string_view>

#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace screen {

// Edits `text` in place on row y from column x until Enter; at most maxLength characters.
// Esc empties the text and editing goes on. The field is the maxLength cells from x: the
// editor writes no other cell, and blanks only cells it wrote itself. While the text is
// empty the field shows `shownWhenEmpty`, what an empty entry stands for. The cursor is
// hidden again on return.
void EditLine(Screen& screen, Keyboard& keyboard, std::string& text, int x, int y, int maxLength,
              std::string_view shownWhenEmpty = {});

}  // namespace screen
