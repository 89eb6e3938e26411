#include "common/spells/random_spells.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/spells/weight_tree.h"

namespace spells {
namespace {

// Drawing among the unchosen spells only gives each the same chance as drawing among all
// of the level and drawing again whenever a chosen one comes up, but never draws in vain.
// The drawn spell is the first unchosen one of the level, in file order, at which the running
// sum of the unchosen weights reaches the number drawn; the tree finds it without a walk
// through the whole catalogue for every draw.
void PickLevel(std::vector<SpellEntry>& spells, int level, std::int64_t count,
               random_source::RandomSource& random) {
  std::vector<std::size_t> ofLevel;
  std::vector<std::int64_t> weights;
  for (std::size_t i = 0; i < spells.size(); ++i) {
    if (spells[i].level != level) continue;
    ofLevel.push_back(i);
    weights.push_back(spells[i].chosen ? 0 : spells[i].weight);
  }
  WeightTree unchosen(weights);
  for (std::int64_t picked = 0; picked < count; ++picked) {
    if (unchosen.Total() == 0) return;
    const std::size_t drawn = unchosen.FirstReaching(1 + random.WideBelow(unchosen.Total()));
    spells[ofLevel[drawn]].chosen = true;
    unchosen.Add(drawn, -weights[drawn]);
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
