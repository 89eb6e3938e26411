/*
 * Checks prefix matching on a small catalogue, looking at both the returned counts per level and
 * the two flags set on each spell.
 */
#include "common/spells/known_spells.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

SpellEntry Spell(const std::string& name, int level) {
  SpellEntry spell;
  spell.name = name;
  spell.level = static_cast<std::uint8_t>(level);
  return spell;
}

// Teleport has no counterpart and adds nothing to the counts. The lower-case "light" is there to
// show that case matters: it is the only level 2 spell, so a match would turn the middle count
// into 1.
TEST(KnownSpells, MarkEveryCatalogueSpellAnOldNameBegins) {
  std::vector<SpellEntry> catalogue = {Spell("Magic Missile", 1), Spell("Light", 1),
                                       Spell("Lightning Bolt", 3), Spell("Sleep", 1),
                                       Spell("light", 2)};
  const std::vector<SpellEntry> old = {Spell("Light", 1), Spell("Lightning", 3),
                                       Spell("Teleport", 5)};
  const LevelCounts known = MarkKnownSpells(catalogue, old);
  // "Light" fixes "Light" and "Lightning Bolt"; "Lightning" fixes "Lightning Bolt" again.
  EXPECT_EQ(known, (LevelCounts{1, 0, 2}));
  // In catalogue order; a double match leaves the same flags as a single one.
  const std::vector<bool> fixed = {false, true, true, false, false};
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].fixed, fixed[i]) << catalogue[i].name;
    EXPECT_EQ(catalogue[i].chosen, fixed[i]) << catalogue[i].name;
  }
}

TEST(KnownSpells, NoOldSpellsMarkNothing) {
  std::vector<SpellEntry> catalogue = {Spell("Light", 1)};
  EXPECT_EQ(MarkKnownSpells(catalogue, {}), LevelCounts{});
  EXPECT_FALSE(catalogue[0].chosen);
}

}  // namespace
}  // namespace spells
