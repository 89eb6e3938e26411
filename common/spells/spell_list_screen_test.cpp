/*
 * Drives the spell list with scripted keys and checks the pages shown and the chosen flags left in
 * the catalogue. Each test queues its keys first, because SelectSpells returns only once the user
 * has left the list. PageAtRead(n) gives the page as it stood when key n was read, counted from 0,
 * so it shows the effect of the n keys before it. The last test uses random keys in place of a
 * script.
 */
#include "common/spells/spell_list_screen.h"

#include <gtest/gtest.h>

#include "common/screen/keyboard.h"
#include "common/testing/harness.h"
#include "common/testing/kept_cells.h"
#include "common/testing/random_keyboard.h"

namespace spells {
namespace {

using namespace screen::keys;
using screen::Role;
using testing_support::Harness;
using testing_support::TextOf;

SpellEntry Spell(const std::string& name, int level, bool chosen = false, bool fixed = false) {
  SpellEntry spell;
  spell.name = name;
  spell.level = static_cast<std::uint8_t>(level);
  spell.chosen = chosen;
  spell.fixed = fixed;
  return spell;
}

// Old "Armor", new "Sleep", unchosen "Light" and "Shield" of level 1, and a level-2 spell.
std::vector<SpellEntry> Catalogue() {
  // The tests rely on this order: the key scripts count bar steps through it, and the rows on
  // screen follow it from row 5.
  return {Spell("Armor", 1, true, true), Spell("Sleep", 1, true), Spell("Light", 1),
          Spell("Shield", 1), Spell("Mordenkainen's Faithful Phantom Guardian", 2)};
}

TEST(SpellListScreen, ShowsTheCatalogueWithChosenSpellsMarked) {
  Harness h;
  std::vector<SpellEntry> catalogue = Catalogue();
  h.keys.Press(kEsc);
  SelectSpells(h.context(), catalogue);
  const screen::Page& shown = h.keys.PageAtRead(0);
  EXPECT_EQ(TextOf(shown, 3, 2, 9), "Spells : ");
  EXPECT_EQ(TextOf(shown, 3, 5, 7), "Armor 1");
  // The label cuts the name to 32 characters, here ending in a blank, then adds a blank and the
  // level. That makes the two blanks before the 2.
  EXPECT_EQ(TextOf(shown, 3, 9, 34), "Mordenkainen's Faithful Phantom  2");
  EXPECT_EQ(TextOf(shown, 1, 1, 1), "\xC9");
  EXPECT_EQ(TextOf(shown, 79, 23, 1), "\xBC");
  EXPECT_EQ(TextOf(shown, 40, 1, 1), "\xD1");
  const auto colours = [&](Role text, Role background) {
    // The background keeps three bits, moved to bits 4 to 6. The mask 143 keeps bits 0 to 3 and
    // bit 7 of the text colour, so the two parts never overlap: background 1 with text 15 gives
    // 31.
    return (h.scheme[background] & 7) * 16 + (h.scheme[text] & 143);
  };
  // The old spell is dark (under the bar too), the new one highlighted, the others plain.
  EXPECT_EQ(testing_support::AttributeOf(shown, 3, 5),
            colours(Role::kBarMarkedText, Role::kBarBackground));
  EXPECT_EQ(testing_support::AttributeOf(shown, 3, 6),
            colours(Role::kMarkedTwiceText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(shown, 3, 7), colours(Role::kText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(0), 2, 5),
            colours(Role::kBarMarkedText, Role::kBarBackground));
}

TEST(SpellListScreen, AFixedSpellStaysDarkWhenTheBarLeavesItAndAfterEnter) {
  Harness h;
  std::vector<SpellEntry> catalogue = Catalogue();
  h.keys.Press({kEnter, kDown, kEsc});
  SelectSpells(h.context(), catalogue);
  const auto colours = [&](Role text, Role background) {
    return (h.scheme[background] & 7) * 16 + (h.scheme[text] & 143);
  };
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(1), 3, 5),
            colours(Role::kBarMarkedText, Role::kBarBackground));
  // Read 1 follows Enter, which must not change the fixed spell; read 2 follows Down, when the bar
  // has moved from row 5 to row 6.
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(2), 3, 5),
            colours(Role::kMarkedText, Role::kBackground));
  EXPECT_EQ(testing_support::AttributeOf(h.keys.PageAtRead(2), 3, 6),
            colours(Role::kBarMarkedTwiceText, Role::kBarBackground));
  EXPECT_TRUE(catalogue[0].chosen);
}

TEST(SpellListScreen, ExchangesASpellWithinItsLevel) {
  Harness h;
  std::vector<SpellEntry> catalogue = Catalogue();
  // Enter does nothing on the fixed Armor, then deselects Sleep and frees one choice of level 1.
  // The level 2 spell cannot use that choice and stays unchosen.
  h.keys.Press({kEnter, kDown, kEnter, kDown, kDown, kDown, kEnter});  // old, new, level 2
  // Light spends the free choice, so Shield finds none left.
  h.keys.Press({kUp, kUp, kEnter, kDown, kEnter, kEsc});  // Light instead of Sleep; Shield not
  SelectSpells(h.context(), catalogue);
  const std::vector<bool> chosen = {true, false, true, false, false};
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].chosen, chosen[i]) << catalogue[i].name;
  }
  // No choice is free at Esc, so the list has to close without the question.
  EXPECT_FALSE(h.keys.FirstReadShowing("Still spells left").has_value());
}

TEST(SpellListScreen, AsksBeforeLeavingWithSpellsLeft) {
  Harness h;
  std::vector<SpellEntry> catalogue = Catalogue();
  // Sleep is deselected and its choice left unused, so the first Esc brings the question. Enter is
  // no answer and leaves it waiting, "n" returns to the list, and the second Esc with "y" leaves.
  h.keys.Press({kDown, kEnter, kDown, kEsc, kEnter, 'n', kEsc, 'y'});
  SelectSpells(h.context(), catalogue);
  const auto asked = h.keys.FirstReadShowing("Still spells left ! Are you sure ?");
  ASSERT_TRUE(asked.has_value());
  // Four keys, the last being Esc, are read by the list, so the question first shows at read 4.
  EXPECT_EQ(*asked, 4u);
  const screen::Page& question = h.keys.PageAtRead(*asked);
  EXPECT_EQ(TextOf(question, 42, 2, 34), "Still spells left ! Are you sure ?");
  EXPECT_EQ(testing_support::AttributeOf(question, 42, 2), h.scheme[Role::kError]);
  // "N" goes back to the first page with the bar on position 1.
  const screen::Page& again = h.keys.PageAtRead(6);
  // Going back redraws the whole screen, which must wipe the question.
  EXPECT_EQ(TextOf(again, 42, 2, 34), std::string(34, ' '));
  EXPECT_EQ(TextOf(again, 3, 5, 5), "Armor");
  const auto barOn = [&](const screen::Page& page, int y) {
    return (testing_support::AttributeOf(page, 2, y) >> 4) == (h.scheme[Role::kBarBackground] & 7);
  };
  EXPECT_TRUE(barOn(question, 7));
  EXPECT_TRUE(barOn(again, 5));
  EXPECT_FALSE(barOn(again, 7));
  EXPECT_FALSE(catalogue[1].chosen);  // "Y" keeps the smaller set
}

TEST(SpellListScreen, RandomKeysAlwaysLeave) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Harness run;
    testing_support::RandomKeyboard keyboard(run.screen, {.seed = seed, .leaving = {kEsc, 'Y'}});
    // Every sixth spell is fixed and every third chosen, so each fixed spell is also chosen, and
    // all nine levels occur.
    std::vector<SpellEntry> catalogue;
    for (int i = 0; i < 80; ++i)
      catalogue.push_back(Spell("Spell " + std::to_string(i), 1 + i % 9, i % 3 == 0, i % 6 == 0));
    // The frame, divider, separator and header stay; only the entries, the scroll markers and
    // the question beside the header change.
    testing_support::KeptCellsKeyboard kept(
        run.screen, keyboard,
        {{3, 2, "Spells : ", {{2, 4, 39, 22}, {41, 4, 78, 22}, {42, 2, 78, 2}}}});
    // The return of this call is itself part of the test: a key sequence that could not leave the
    // list would keep it from ending.
    SelectSpells(run.ContextWith(kept), catalogue);
    // Which other spells end up chosen depends on the keys; only the fixed ones must be unchanged
    // whatever is pressed.
    for (int i = 0; i < 80; i += 6) EXPECT_TRUE(catalogue[i].chosen) << "fixed spell " << i;
  }
}

}  // namespace
}  // namespace spells
