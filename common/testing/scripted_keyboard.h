#pragma once
// A keyboard that plays a list of keys; when the script runs out the test fails with a
// dump of the screen instead of hanging. It keeps the page as it stood at every key read,
// so a test can check what each screen showed while it waited.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
  // The page at the n-th key read (from 0).
  const screen::Page& PageAtRead(std::size_t n) const { return pages_.at(n); }
  std::size_t reads() const { return pages_.size(); }
  // The first key read at which the page showed the text; none when no page did.
  std::optional<std::size_t> FirstReadShowing(std::string_view text) const;

 private:
  const screen::Screen& screen_;
  std::deque<std::uint8_t> keys_;
  std::vector<screen::Page> pages_;
};

// The characters of a recorded page from (x, y), 1-based, for `length` columns.
std::string TextOf(const screen::Page& page, int x, int y, int length);
// The attribute of one cell of a recorded page.
int AttributeOf(const screen::Page& page, int x, int y);

}  // namespace testing_support
