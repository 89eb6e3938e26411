#include "common/spells/known_spells.h"

#include <gtest/gtest.h>

#include <random>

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

// Names of a few letters (a byte of 0x80 or more and a byte 0 among them, the empty name, the
// same name twice) marked by the walk of every old spell over the whole catalogue and by
// MarkKnownSpells.
TEST(KnownSpells, MarkWhatTheWalkOverTheWholeCatalogueMarks) {
  std::mt19937 random(3);
  const std::string letters("ab\x82 \0", 5);
  const auto name = [&] {
    std::string text;
    for (std::size_t length = random() % 10; length > 0; --length)
      text += letters[random() % letters.size()];
    return text;
  };
  for (int round = 0; round < 100; ++round) {
    std::vector<SpellEntry> catalogue, old;
    for (int i = 0; i < 30; ++i) catalogue.push_back(Spell(name(), 1 + random() % 9));
    for (int i = 0; i < 8; ++i) old.push_back(Spell(name(), 1));
    std::vector<SpellEntry> walked = catalogue;
    LevelCounts expected{};
    for (const SpellEntry& known : old) {
      for (SpellEntry& spell : walked) {
        if (!spell.name.starts_with(known.name)) continue;
        spell.chosen = spell.fixed = true;
        ++expected[spell.level - 1];
      }
    }
    EXPECT_EQ(MarkKnownSpells(catalogue, old), expected) << round;
    EXPECT_EQ(catalogue, walked) << round;
  }
}

TEST(KnownSpells, NoOldSpellsMarkNothing) {
  std::vector<SpellEntry> catalogue = {Spell("Light", 1)};
  EXPECT_EQ(MarkKnownSpells(catalogue, {}), LevelCounts{});
  EXPECT_FALSE(catalogue[0].chosen);
}

}  // namespace
}  // namespace spells
