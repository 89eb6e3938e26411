#pragma once
// Single-key answers: any key, and the yes/no question.

#include "common/screen/keyboard.h"

namespace screen {

// Waits for one key press and ignores it.
void WaitAnyKey(Keyboard& keyboard);
// Reads keys until "Y" or "N" in either case; returns 'Y' or 'N'.
char ReadYesNo(Keyboard& keyboard);

}  // namespace screen
