#include "common/testing/scripted_keyboard.h"

namespace testing_support {

ScriptedKeyboard& ScriptedKeyboard::Press(std::initializer_list<std::uint8_t> keys) {
  keys_.insert(keys_.end(), keys);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Press(std::uint8_t key, int times) {
  for (int i = 0; i < times; ++i) keys_.push_back(key);
  return *this;
}

ScriptedKeyboard& ScriptedKeyboard::Type(std::string_view text) {
  for (char c : text) keys_.push_back(static_cast<std::uint8_t>(c));
  return *this;
}

std::uint8_t ScriptedKeyboard::ReadKeyCode() {
  if (keys_.empty()) {
    throw ScriptExhausted("key script ran out; screen:\n" + screen::DumpScreen(screen_));
  }
  std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace testing_support
