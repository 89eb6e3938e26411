/*
 * Checks spell matching with a table of small sheets run against one fixed catalogue. The expected
 * values are positions in that catalogue, so its order is part of every case, and reordering or
 * inserting a spell means renumbering them.
 */
#include "korvath/loading/spell_matching.h"

#include <gtest/gtest.h>

namespace loading {
namespace {

using spells::SpellEntry;

SpellEntry Spell(const std::string& name, std::uint8_t level) {
  SpellEntry spell;
  spell.name = name;
  spell.level = level;
  return spell;
}

// A name of 38 characters: what the long form leaves of the two spells below.
const std::string kCut = "Spell of a Very Long Name Indeed, Part";

// Holds names that begin other names, such as "Light" and "Lightning Bolt", and at positions 7 and
// 8 two spells of one level that differ only after the cut.
std::vector<SpellEntry> Catalogue() {
  return {Spell("Lightning Bolt", 3),
          Spell("Light", 1),
          Spell("Far Reaching I", 3),
          Spell("Far Reaching II", 4),
          Spell("Far Reaching III", 5),
          Spell("Invisibility", 2),
          Spell("Invisibility, 10' Radius", 3),
          Spell(kCut + "s", 6),
          Spell(kCut + "y", 6)};
}

struct MatchCase {
  const char* what;
  std::vector<SpellEntry> sheet;
  std::vector<std::optional<std::size_t>> matches;
};

TEST(MatchSheetSpells, TakesTheWholeNameAndAPrefixOnlyForACutName) {
  // The prefix rule applies at exactly this length; with a kCut of another size the cut cases
  // would no longer reach it.
  ASSERT_EQ(kCut.size(), kCutSpellName);
  const std::string cut = kCut;
  const MatchCase cases[] = {
      {"Light is not Lightning Bolt", {Spell("Light", 1)}, {1}},
      {"Far Reaching I fixes neither II nor III", {Spell("Far Reaching I", 3)}, {2}},
      {"Invisibility is not its 10' Radius form", {Spell("Invisibility", 2)}, {5}},
      {"the level must agree", {Spell("Light", 2)}, {std::nullopt}},
      {"a prefix of an uncut name matches nothing", {Spell("Lightning", 3)}, {std::nullopt}},
      {"a cut name: the first spell of its level beginning with it", {Spell(cut, 6)}, {7}},
      {"two cut lines: one spell each", {Spell(cut, 6), Spell(cut, 6)}, {7, 8}},
      {"a name listed twice takes one spell",
       {Spell("Light", 1), Spell("Light", 1)},
       {1, std::nullopt}},
  };
  // Each case matches on its own, so spells taken in one are free again in the next; `what` names
  // the case that failed.
  for (const MatchCase& c : cases) {
    EXPECT_EQ(MatchSheetSpells(Catalogue(), c.sheet), c.matches) << c.what;
  }
}

}  // namespace
}  // namespace loading
