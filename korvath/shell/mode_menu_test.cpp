/*
 * Drives the mode menu with scripted keys and checks the returned letter and the characters and
 * colours left on the page. Each script gets a new Harness, so no key or screen content carries
 * over from one case to the next.
 */
#include "korvath/shell/mode_menu.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"

namespace shell {
namespace {

using namespace screen::keys;
using testing_support::Harness;

TEST(SelectMode, LinesGiveTheirModes) {
  struct Case {
    std::vector<std::uint8_t> keys;
    char mode;
  };
  // Three Downs on three lines still give 'R', and Up on the first line stays there: the bar stops
  // at both ends instead of wrapping. Esc and 'x' neither leave the menu nor move the bar.
  const Case cases[] = {
      {{kEnter}, 'P'},
      {{kDown, kEnter}, 'D'},
      {{kDown, kDown, kDown, kEnter}, 'R'},
      {{kUp, kDown, kUp, kEnter}, 'P'},
      {{kEsc, 'x', kDown, kEnter}, 'D'},
  };
  for (const Case& c : cases) {
    Harness h;
    for (auto k : c.keys) h.keys.Press(k);
    EXPECT_EQ(SelectMode(h.context()), c.mode);
    EXPECT_EQ(h.Text(30, 8, 22), std::string(22, ' '));  // the menu is removed
  }
}

TEST(SelectMode, DrawsTheMenuWithTheBarOnPlayer) {
  Harness h;
  // With no key scripted, ScriptExhausted ends the call while the menu waits, before its box is
  // cleared, so the page can be examined.
  try {
    SelectMode(h.context());
  } catch (const testing_support::ScriptExhausted&) {
  }
  EXPECT_EQ(h.Text(31, 10, 18), "  Select method : ");
  EXPECT_EQ(h.Attribute(31, 10), h.scheme[screen::Role::kTitle]);
  EXPECT_EQ(h.Text(31, 12, 18), "  Player          ");
  EXPECT_EQ(h.Text(31, 13, 18), "  Dungeon Master  ");
  EXPECT_EQ(h.Text(31, 14, 18), "  Raise level     ");
  EXPECT_EQ(h.Attribute(31, 12), 0x70);
  EXPECT_EQ(h.Attribute(49, 12), 0x70);
  EXPECT_EQ(h.Attribute(50, 12), h.scheme[screen::Role::kFrame]);
  EXPECT_EQ(h.Attribute(31, 13), 0x07);
}

TEST(SelectMode, HelpAndBackLeavesTheBarUnchanged) {
  Harness h;
  h.keys.Press({kDown, kF1, kEnter, kEnter});  // the first Enter dismisses the help screen
  EXPECT_EQ(SelectMode(h.context()), 'D');
  // Reads count from 0: Down, F1, the Enter that closes the help, then the final Enter. Page 3 is
  // therefore the restored menu and page 2 the help screen.
  const screen::Page& afterHelp = h.keys.PageAtRead(3);
  EXPECT_EQ(testing_support::AttributeOf(afterHelp, 31, 13), 0x70);
  EXPECT_EQ(testing_support::AttributeOf(afterHelp, 31, 12), 0x07);
  EXPECT_EQ(testing_support::TextOf(afterHelp, 31, 10, 18), "  Select method : ");
  EXPECT_EQ(testing_support::TextOf(h.keys.PageAtRead(2), 31, 5, 19), "Helpscreen - Method");
}

}  // namespace
}  // namespace shell
