/*
 * Works out the spell numbers as plain functions over arrays indexed by spell level minus 1.
 * StartingSpellCounts builds on DefaultSpellCounts, and ToChoosePerLevel later takes the same
 * known counts off again.
 */
#include "common/spells/spell_counts.h"

#include <algorithm>
#include <array>

namespace spells {
namespace {

// Spell level n is open from mage level `from` on, with L / divisor + add spells.
struct DefaultRule {
  int from, divisor, add;
};

constexpr std::array<DefaultRule, kSpellLevels> kDefaultRules = {{
    {1, 2, 8},
    {3, 2, 6},
    {5, 2, 4},
    {7, 3, 3},
    {9, 3, 2},
    {12, 4, 2},
    {14, 4, 1},
    {16, 5, 1},
    {18, 6, 0},
}};
static_assert(kDefaultRules.size() == kSpellLevels);

}  // namespace

LevelCounts DefaultSpellCounts(int mageLevel) {
  LevelCounts counts{};
  for (int i = 0; i < kSpellLevels; ++i) {
    const DefaultRule& rule = kDefaultRules[i];
    // The division rounds down: mage level 7 gets 7 / 3 + 3 = 5 spells of level 4, while mage
    // level 6 is below that rule's from and keeps 0.
    if (mageLevel >= rule.from) counts[i] = mageLevel / rule.divisor + rule.add;
  }
  return counts;
}

LevelCounts StartingSpellCounts(int mageLevel, const LevelCounts& knownPerLevel) {
  LevelCounts counts = DefaultSpellCounts(mageLevel);
  for (int i = 0; i < kSpellLevels; ++i) counts[i] = std::max(counts[i], knownPerLevel[i]);
  return counts;
}

bool CanLowerCount(std::int64_t count, std::int64_t known) {
  return count > known;
}

bool CanRaiseCount(std::int64_t count) {
  return count < kMaxSpellCount;
}

LevelCounts ToChoosePerLevel(const LevelCounts& spellCount, const LevelCounts& knownPerLevel) {
  LevelCounts toChoose{};
  for (int i = 0; i < kSpellLevels; ++i) {
    // The type is spelt out because 0 is an int and the difference is 64 bits wide, so std::max
    // could not deduce one type.
    toChoose[i] = std::max<std::int64_t>(0, spellCount[i] - knownPerLevel[i]);
  }
  return toChoose;
}

}  // namespace spells
