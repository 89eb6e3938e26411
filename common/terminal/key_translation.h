#pragma once
// Folds what curses reads from the terminal into the key codes of ReadKeyCode.

#include <cstdint>

namespace terminal {

struct KeyEvent {
  enum class Kind { kKey, kResize, kIgnored };
  Kind kind = Kind::kIgnored;
  std::uint8_t code = 0;  // the key code when kind is kKey
  bool operator==(const KeyEvent&) const = default;
};

// One value of get_wch: a curses key number when `isFunctionKey`, else a Unicode character.
KeyEvent TranslateKey(bool isFunctionKey, std::uint32_t value);

}  // namespace terminal
