#pragma once
// The one-line text editor.

#include <string>

#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace screen {

// Edits `text` in place on row y from column x until Enter; at most maxLength characters.
// Esc empties the text and editing goes on. The cursor is hidden again on return.
void EditLine(Screen& screen, Keyboard& keyboard, std::string& text, int x, int y, int maxLength);

}  // namespace screen
