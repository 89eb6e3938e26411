#pragma once
// A keyboard that plays a list of keys; when the script runs out the test fails with a
// dump of the screen instead of hanging.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "common/screen/keyboard.h"
#include "common/screen/screen.h"

namespace testing_support {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptedKeyboard : public screen::Keyboard {
 public:
  explicit ScriptedKeyboard(const screen::Screen& screen) : screen_(screen) {}
  ScriptedKeyboard& Press(std::initializer_list<std::uint8_t> keys);
  ScriptedKeyboard& Press(std::uint8_t key, int times = 1);
  // Each character of the text as one key.
  ScriptedKeyboard& Type(std::string_view text);
  std::uint8_t ReadKeyCode() override;
  std::size_t remaining() const { return keys_.size(); }

 private:
  const screen::Screen& screen_;
  std::deque<std::uint8_t> keys_;
};

}  // namespace testing_support
