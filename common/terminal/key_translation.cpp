#include "common/terminal/key_translation.h"

#include <array>

#include "common/screen/keyboard.h"
#include "common/terminal/provide_curses.h"
#include "common/text/cp437.h"

namespace terminal {
namespace {

namespace keys = screen::keys;

constexpr std::uint8_t Extended(int scanCode) {
  return static_cast<std::uint8_t>(128 + scanCode);
}

struct FunctionKey {
  int cursesKey;
  std::uint8_t code;
};

// Extended keys by their curses numbers. The keypad's own Home, PgUp, End and PgDn (A1, A3, C1,
// C3) and the Find and Select keys some terminals send for Home and End count as those keys.
constexpr std::array<FunctionKey, 30> kFunctionKeys = {{
    {KEY_F(1), Extended(59)},  {KEY_F(2), Extended(60)},     {KEY_F(3), Extended(61)},
    {KEY_F(4), Extended(62)},  {KEY_F(5), Extended(63)},     {KEY_F(6), Extended(64)},
    {KEY_F(7), Extended(65)},  {KEY_F(8), Extended(66)},     {KEY_F(9), Extended(67)},
    {KEY_F(10), Extended(68)}, {KEY_F(11), Extended(87)},    {KEY_F(12), Extended(88)},
    {KEY_HOME, keys::kHome},   {KEY_UP, keys::kUp},          {KEY_PPAGE, keys::kPageUp},
    {KEY_LEFT, keys::kLeft},   {KEY_RIGHT, keys::kRight},    {KEY_END, keys::kEnd},
    {KEY_DOWN, keys::kDown},   {KEY_NPAGE, keys::kPageDown}, {KEY_IC, keys::kInsert},
    {KEY_DC, keys::kDelete},   {KEY_A1, keys::kHome},        {KEY_A3, keys::kPageUp},
    {KEY_C1, keys::kEnd},      {KEY_C3, keys::kPageDown},    {KEY_FIND, keys::kHome},
    {KEY_SELECT, keys::kEnd},  {KEY_ENTER, keys::kEnter},    {KEY_BACKSPACE, keys::kBackspace},
}};
static_assert(kFunctionKeys.size() == 30);

KeyEvent Key(std::uint8_t code) {
  return {KeyEvent::Kind::kKey, code};
}

KeyEvent TranslateFunctionKey(std::uint32_t value) {
  if (value == KEY_RESIZE) return {KeyEvent::Kind::kResize, 0};
  for (const FunctionKey& key : kFunctionKeys) {
    if (static_cast<std::uint32_t>(key.cursesKey) == value) return Key(key.code);
  }
  return {};
}

// Control characters pass as their codes, as a PC keyboard gives them; a line feed is taken as
// Enter for terminals that send one, and Delete (127) is the Backspace most terminals send.
KeyEvent TranslateCharacter(std::uint32_t value) {
  if (value == 0) return {};
  if (value == '\n') return Key(keys::kEnter);
  if (value == 127) return Key(keys::kBackspace);
  if (value < 127) return Key(static_cast<std::uint8_t>(value));
  std::optional<std::uint8_t> code = text::UnicodeToCp437(static_cast<char32_t>(value));
  return code ? Key(*code) : KeyEvent{};
}

}  // namespace

KeyEvent TranslateKey(bool isFunctionKey, std::uint32_t value) {
  return isFunctionKey ? TranslateFunctionKey(value) : TranslateCharacter(value);
}

}  // namespace terminal
