/*
 * Runs ChooseSpellCounts on scripted keys and checks both the returned counts and what the screen
 * showed. Keys are queued before the call, which returns only after Esc. PageAtRead(n) is the page
 * as it stood at key read n, counted from 0, so it shows the effect of the first n keys; h.Text
 * reads the page left at the end.
 */
#include "common/spells/spell_count_screen.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"
#include "common/testing/random_keyboard.h"

namespace spells {
namespace {

using namespace screen::keys;
using screen::Role;
using testing_support::Harness;
using testing_support::TextOf;

TEST(SpellCountScreen, ANewFirstLevelMageGetsEightFirstLevelSpells) {
  Harness h;
  h.keys.Press(kEsc);
  const LevelCounts toChoose = ChooseSpellCounts(h.context(), 1, {});
  // 1 / 2 rounds down to 0, so the default is 0 + 8; the other levels are not open yet and stay 0.
  EXPECT_EQ(toChoose, (LevelCounts{8}));
  const screen::Page& shown = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(shown, 30, 6, 18), "Number of Spells :");
  EXPECT_EQ(testing_support::AttributeOf(shown, 30, 6), h.scheme[Role::kTitle]);
  EXPECT_EQ(TextOf(shown, 30, 8, 19), "Mage-Level :  1 old");
  EXPECT_EQ(TextOf(shown, 30, 10, 19), "Level 1    :  8   0");
  EXPECT_EQ(TextOf(shown, 30, 18, 19), "Level 9    :  0   0");
  EXPECT_EQ(TextOf(shown, 27, 4, 1), "\xC9");
  EXPECT_EQ(TextOf(shown, 52, 20, 1), "\xBC");
  // The bar on level 1, columns 28 to 50.
  const int bar = (h.scheme[Role::kBarBackground] & 7) * 16 + h.scheme[Role::kBarText];
  EXPECT_EQ(testing_support::AttributeOf(shown, 28, 10), bar);
  EXPECT_EQ(testing_support::AttributeOf(shown, 50, 10), bar);
  EXPECT_NE(testing_support::AttributeOf(shown, 28, 11), bar);
  EXPECT_EQ(h.screen.textColour(), h.scheme[Role::kText]);
}

TEST(SpellCountScreen, StartsAtTheKnownCountsAndLeftStopsThere) {
  // A mage of level 6 who knows 12 first-level spells and 2 of the second level.
  Harness h;
  // Level 1 starts at 12 and the three Lefts change nothing. Level 2 starts at its default 9,
  // falls to 2 after seven Lefts, ignores the eighth, and rises to 4, which leaves 4 - 2 = 2 to
  // choose.
  h.keys.Press(kLeft, 3).Press(kDown).Press(kLeft, 8).Press(kRight, 2).Press(kEsc);
  const LevelCounts toChoose = ChooseSpellCounts(h.context(), 6, {12, 2});
  EXPECT_EQ(toChoose, (LevelCounts{0, 2, 7}));
  EXPECT_EQ(h.Text(30, 10, 19), "Level 1    : 12  12");
  EXPECT_EQ(h.Text(30, 11, 19), "Level 2    :  4   2");
  // Numbers rewritten under the bar take its colours.
  const int bar = (h.scheme[Role::kBarBackground] & 7) * 16 + h.scheme[Role::kBarText];
  EXPECT_EQ(TextOf(h.keys.PageAtRead(1), 43, 10, 2), "12");
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(14), 44, 11), bar);
}

TEST(SpellCountScreen, RightStopsAt255AndLeavesNoDigitBehindOnTheWayDown) {
  Harness h;
  // From 8, the first 247 Rights reach 255 and the rest are ignored; 160 Lefts then give 95.
  h.keys.Press(kRight, 260).Press(kLeft, 160).Press(kEsc);
  EXPECT_EQ(ChooseSpellCounts(h.context(), 1, {}), (LevelCounts{95}));
  EXPECT_EQ(TextOf(h.keys.PageAtRead(260), 43, 10, 3), "255");
  EXPECT_EQ(h.Text(43, 10, 6), "95   0");
}

TEST(SpellCountScreen, MageLevelZeroIsTypedUntilItLiesIn1To20) {
  Harness h;
  // 0 and 21 are out of range and x is no number, so the prompt comes back three times before 7 is
  // taken.
  h.keys.Type("0\r21\rx\r7\r").Press(kEsc);
  EXPECT_EQ(ChooseSpellCounts(h.context(), 0, {}), (LevelCounts{11, 9, 7, 5}));
  const screen::Page& asked = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(asked, 30, 8, 19), "Mage-Level :    old");
  EXPECT_EQ(h.screen.cursorShape(), screen::CursorShape::kHidden);
}

TEST(SpellCountScreen, F1ShowsTheNumberHelpAndTheBarStays) {
  Harness h;
  // The second Down only closes the help, so Right still acts on level 2 and raises it from 7 to
  // 8.
  h.keys.Press({kDown, kF1, kDown, kRight, kEsc});
  EXPECT_EQ(ChooseSpellCounts(h.context(), 3, {}), (LevelCounts{9, 8}));
  EXPECT_EQ(TextOf(h.keys.PageAtRead(2), 34, 6, 19), "Helpscreen - Spells");
  EXPECT_EQ(h.keys.PageAtRead(3), h.keys.PageAtRead(1));
}

TEST(SpellCountScreen, RandomKeysAlwaysLeave) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Harness run;
    // Odd seeds begin at the level prompt, which '1' and Enter can pass; Esc ends the key loop.
    testing_support::RandomKeyboard keyboard(run.screen,
                                             {.seed = seed, .leaving = {kEsc, '1', kEnter}});
    const LevelCounts known = {3};
    const LevelCounts toChoose =
        ChooseSpellCounts(run.ContextWith(keyboard), seed % 2 ? 0 : 9, known);
    for (std::int64_t count : toChoose) {
      EXPECT_GE(count, 0);
      EXPECT_LE(count, 255);
    }
  }
}

}  // namespace
}  // namespace spells
