#include "common/spells/random_spells.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace spells {
namespace {

// The weight the unchosen spells of a level still carry.
std::int64_t UnchosenWeight(const std::vector<SpellEntry>& spells, int level) {
  std::int64_t sum = 0;
  for (const SpellEntry& spell : spells) {
    if (spell.level == level && !spell.chosen) sum += spell.weight;
  }
  return sum;
}

// The unchosen spell of the level at which the running weight sum reaches `r` (1 ... sum).
SpellEntry& SpellAtWeight(std::vector<SpellEntry>& spells, int level, std::int64_t r) {
  std::int64_t sum = 0;
  SpellEntry* last = nullptr;
  for (SpellEntry& spell : spells) {
    if (spell.level != level || spell.chosen || spell.weight == 0) continue;
    sum += spell.weight;
    last = &spell;
    if (sum >= r) break;
  }
  return *last;
}

// Drawing among the unchosen spells only gives each the same chance as drawing among all
// of the level and drawing again whenever a chosen one comes up, but never draws in vain.
void PickLevel(std::vector<SpellEntry>& spells, int level, std::int64_t count,
               random_source::RandomSource& random) {
  for (std::int64_t picked = 0; picked < count; ++picked) {
    const std::int64_t weight = UnchosenWeight(spells, level);
    if (weight == 0) return;
    SpellAtWeight(spells, level, 1 + random.WideBelow(weight)).chosen = true;
  }
}

}  // namespace

void PickRandomSpells(SpellCatalogue& catalogue, const LevelCounts& toChoosePerLevel,
                      random_source::RandomSource& random) {
  for (int i = 0; i < kSpellLevels; ++i) {
    const std::int64_t count = std::min(toChoosePerLevel[i], catalogue.availablePerLevel[i]);
    if (count > 0) PickLevel(catalogue.spells, i + 1, count, random);
  }
}

}  // namespace spells
