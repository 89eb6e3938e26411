/*
 * Derives a character's psionic powers and strength points from its classes' tables at their
 * current levels. The two setters do not depend on each other: both read the class rows directly,
 * so they may run in either order once levels and scores are set.
 */
#include "korvath/derivation/psionics.h"

#include <algorithm>

#include "korvath/derivation/level_row.h"

namespace derivation {
namespace {

// The highest level among the classes that have at least one discipline at their level.
int HighestPsionicLevel(const std::vector<classes::ClassEntry>& classes) {
  int level = 0;
  for (const classes::ClassEntry& entry : classes) {
    const auto* powers = RowAtLevel(entry.psionicPowersByLevel, entry.level);
    // The first number of a row counts disciplines; a class with only the other powers at its
    // level is passed over.
    if (powers && (*powers)[0] >= 1) level = std::max<int>(level, entry.level);
  }
  return level;
}

int AboveFifteen(int score) {
  return std::max(0, score - 15);
}

}  // namespace

void SetPsionicPowers(character::Character& character) {
  // Cleared first because the loop only raises values, so higher ones from an earlier pass would
  // stay.
  character.psionicPowers.fill(0);
  for (const classes::ClassEntry& entry : character.classes) {
    const auto* powers = RowAtLevel(entry.psionicPowersByLevel, entry.level);
    if (!powers) continue;
    for (std::size_t i = 0; i < powers->size(); ++i) {
      character.psionicPowers[i] = std::max(character.psionicPowers[i], (*powers)[i]);
    }
  }
}

void SetPsionicStrength(character::Character& character) {
  const int level = HighestPsionicLevel(character.classes);
  if (level == 0) {
    character.psionicStrength = 0;
    return;
  }
  const auto& scores = character.attributes;
  // Unlike the other two scores, Wisdom below 15 counts against the total: Wisdom 12 gives w = -3,
  // and 20 - 6 = 14 at level 1.
  const int w = scores[attributes::kWisdom].score - 15;
  const int strength = 20 + 2 * w + AboveFifteen(scores[attributes::kConstitution].score) +
                       AboveFifteen(scores[attributes::kIntelligence].score) +
                       (level - 1) * (10 + w);
  character.psionicStrength = static_cast<std::int16_t>(strength);
}

}  // namespace derivation
