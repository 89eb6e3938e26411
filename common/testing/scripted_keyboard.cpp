/*
 * Queues keys from a test and hands them out one per read, recording the page before each. Tests
 * can then search the recorded pages or read text and attributes from them by 1-based position.
 */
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
  // Recorded before the empty check, so the read that fails is counted too: after two scripted
  // keys, the third read throws and reads() is 3.
  pages_.push_back(screen_.cells());
  if (keys_.empty()) {
    throw ScriptExhausted("key script ran out; screen:\n" + screen::DumpScreen(screen_));
  }
  std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<std::size_t> ScriptedKeyboard::FirstReadShowing(std::string_view text) const {
  for (std::size_t n = 0; n < pages_.size(); ++n) {
    std::string page;
    // Rows are joined without a separator, so a text can also match across the end of one row and
    // the start of the next.
    for (const screen::Cell& cell : pages_[n]) page += static_cast<char>(cell.character);
    if (page.find(text) != std::string::npos) return n;
  }
  return std::nullopt;
}

std::string TextOf(const screen::Page& page, int x, int y, int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    // Cells are stored row by row from index 0: with 80 columns, (1, 2) is index 80.
    text += static_cast<char>(page[(y - 1) * screen::kColumns + (x + i - 1)].character);
  }
  return text;
}

int AttributeOf(const screen::Page& page, int x, int y) {
  return page[(y - 1) * screen::kColumns + (x - 1)].attribute;
}

}  // namespace testing_support
