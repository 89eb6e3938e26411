/*
 * Takes one key code and drops it, or keeps reading until a code is a yes or no.
 */
#include "common/screen/key_input.h"

namespace screen {

void WaitAnyKey(Keyboard& keyboard) {
  keyboard.ReadKeyCode();
}

char ReadYesNo(Keyboard& keyboard) {
  for (;;) {
    std::uint8_t key = keyboard.ReadKeyCode();
    if (key == 'y' || key == 'Y') return 'Y';
    if (key == 'n' || key == 'N') return 'N';
  }
}

}  // namespace screen
