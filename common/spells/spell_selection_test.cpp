/*
 * Tests the exchange rule and the final filter without a screen or keys. The exchange test is one
 * sequence: each step depends on the free choices left by the steps before it.
 */
#include "common/spells/spell_selection.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

SpellEntry Spell(const std::string& name, int level, bool chosen, bool fixed = false) {
  SpellEntry spell;
  spell.name = name;
  spell.level = static_cast<std::uint8_t>(level);
  spell.chosen = chosen;
  spell.fixed = fixed;
  return spell;
}

TEST(SpellSelection, ExchangesOnlyWithinALevel) {
  std::vector<SpellEntry> catalogue = {Spell("Old", 1, true, true), Spell("New", 1, true),
                                       Spell("Other", 1, false), Spell("Third", 1, false),
                                       Spell("Higher", 2, false)};
  // The selection only refers to the catalogue, so its effects can be read from the local vector,
  // which has to outlive it.
  SpellSelection selection(catalogue);
  EXPECT_FALSE(selection.SpellsLeft());
  selection.Toggle(2);  // no free choice yet
  EXPECT_FALSE(catalogue[2].chosen);
  selection.Toggle(0);  // fixed
  EXPECT_TRUE(catalogue[0].chosen);
  selection.Toggle(1);  // frees one choice of level 1
  EXPECT_FALSE(catalogue[1].chosen);
  EXPECT_TRUE(selection.SpellsLeft());
  // The freed choice is counted under level 1; the count of level 2 is still 0, so the spell is
  // refused.
  selection.Toggle(4);  // not on level 2
  EXPECT_FALSE(catalogue[4].chosen);
  selection.Toggle(2);
  EXPECT_TRUE(catalogue[2].chosen);
  EXPECT_FALSE(selection.SpellsLeft());
  selection.Toggle(3);  // the freed choice is spent
  EXPECT_FALSE(catalogue[3].chosen);
}

TEST(SpellSelection, KeepsTheChosenSpellsInCatalogueOrder) {
  const std::vector<SpellEntry> catalogue = {Spell("A", 1, false), Spell("B", 2, true, true),
                                             Spell("C", 1, true), Spell("D", 3, false)};
  // Fixed B and newly chosen C both stay, in their old order, while A and D drop out.
  const auto kept = KeepChosenSpells(catalogue);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].name, "B");
  EXPECT_EQ(kept[1].name, "C");
  EXPECT_TRUE(KeepChosenSpells({Spell("A", 1, false)}).empty());
}

}  // namespace
}  // namespace spells
