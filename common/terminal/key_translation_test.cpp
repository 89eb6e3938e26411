/*
 * Checks TranslateKey through a table of inputs and expected events, then through numbers that are
 * valid both as a curses key and as a character. The flag passed with each value picks the lookup,
 * so the same number can give a key code in one and be ignored in the other. No curses session is
 * started, since the translation needs just the key constants.
 */
#include "common/terminal/key_translation.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/terminal/provide_curses.h"

namespace terminal {
namespace {

using Kind = KeyEvent::Kind;

struct Case {
  const char* name;
  bool isFunctionKey;
  std::uint32_t value;
  KeyEvent expected;
};

// Takes an int so that the rows can give characters and plain numbers alike; the cast is needed
// because braces refuse to narrow an int.
KeyEvent Key(int code) {
  return {Kind::kKey, static_cast<std::uint8_t>(code)};
}
// The defaulted comparison covers both fields, so an ignored value must also carry code 0.
const KeyEvent kIgnored{};

TEST(TranslateKey, FoldsTerminalInputIntoPcKeyCodes) {
  // Extended keys expect 128 plus their scan code: F1 is 128 + 59 = 187 and F11 is 128 + 87 = 215.
  // Codes are not unique to one input: Page Up and the box corner U+2554 both give 201.
  const std::vector<Case> cases = {
      {"letter", false, 'a', Key('a')},
      {"blank", false, ' ', Key(32)},
      {"tilde", false, '~', Key('~')},
      {"carriage return is Enter", false, '\r', Key(13)},
      {"line feed is Enter", false, '\n', Key(13)},
      {"keypad Enter", true, KEY_ENTER, Key(13)},
      {"Esc", false, 27, Key(27)},
      {"Ctrl-H", false, 8, Key(8)},
      {"Delete character is Backspace", false, 127, Key(8)},
      {"Backspace key", true, KEY_BACKSPACE, Key(8)},
      {"Tab", false, '\t', Key(9)},
      {"Ctrl-A", false, 1, Key(1)},
      {"NUL has no code", false, 0, kIgnored},
      {"F1", true, KEY_F(1), Key(187)},
      {"F2", true, KEY_F(2), Key(188)},
      {"F10", true, KEY_F(10), Key(196)},
      {"F11", true, KEY_F(11), Key(215)},
      {"F12", true, KEY_F(12), Key(216)},
      {"Home", true, KEY_HOME, Key(199)},
      {"Up", true, KEY_UP, Key(200)},
      {"Page Up", true, KEY_PPAGE, Key(201)},
      {"Left", true, KEY_LEFT, Key(203)},
      {"Right", true, KEY_RIGHT, Key(205)},
      {"End", true, KEY_END, Key(207)},
      {"Down", true, KEY_DOWN, Key(208)},
      {"Page Down", true, KEY_NPAGE, Key(209)},
      {"Insert", true, KEY_IC, Key(210)},
      {"Delete", true, KEY_DC, Key(211)},
      {"keypad Home", true, KEY_A1, Key(199)},
      {"keypad Page Up", true, KEY_A3, Key(201)},
      {"keypad End", true, KEY_C1, Key(207)},
      {"keypad Page Down", true, KEY_C3, Key(209)},
      {"Find is Home", true, KEY_FIND, Key(199)},
      {"Select is End", true, KEY_SELECT, Key(207)},
      {"F13 has no code", true, KEY_F(13), kIgnored},
      {"mouse has no code", true, KEY_MOUSE, kIgnored},
      {"resize", true, KEY_RESIZE, {Kind::kResize, 0}},
      {"e acute in CP437", false, U'\u00E9', Key(130)},
      {"u umlaut in CP437", false, U'\u00FC', Key(129)},
      {"sharp s in CP437", false, U'\u00DF', Key(225)},
      {"pound sign in CP437", false, U'\u00A3', Key(156)},
      {"box corner in CP437", false, U'\u2554', Key(201)},
      {"euro sign is not in CP437", false, U'\u20AC', kIgnored},
      {"a C1 control is not in CP437", false, 0x85, kIgnored},
      {"a CJK character is not in CP437", false, U'\u6F22', kIgnored},
  };
  for (const Case& c : cases) {
    // A failed row prints its name and the loop goes on, so one run shows all the rows that fail.
    EXPECT_EQ(TranslateKey(c.isFunctionKey, c.value), c.expected) << c.name;
  }
}

// A character value that happens to equal a curses key number is still a character.
TEST(TranslateKey, TellsCharactersFromKeyNumbersOfTheSameValue) {
  EXPECT_EQ(TranslateKey(true, KEY_UP), Key(200));
  EXPECT_EQ(TranslateKey(false, KEY_UP), kIgnored);  // U+0103 is not in CP437
  EXPECT_EQ(TranslateKey(false, KEY_F(1)), kIgnored);
}

}  // namespace
}  // namespace terminal
