/*
 * Rolls hit points for the levels between each class's previousLevel and its level. RollHitPoints
 * gathers the modifiers and the race, AverageHitPoints combines the classes, and ClassHitPoints
 * splits the gain into dice and fixed points. Nothing here changes previousLevel, so a repeated
 * call rolls the same levels again.
 */
#include "korvath/derivation/hit_points.h"

#include <algorithm>
#include <string_view>

namespace derivation {
namespace {

constexpr std::string_view kHalfGiant = "Half-Giant";

int RollHitDie(const classes::ClassEntry& entry, const HitDieModifiers& modifiers,
               random_source::RandomSource& random) {
  // The minimum applies before doubling and the adjustment after it: a 1 lifted to 4, doubled and
  // adjusted by +2 gives 10.
  int roll = std::max<int>(random.Die(entry.hitDie), modifiers.minimumHitDieRoll);
  if (modifiers.doubled) roll *= 2;
  return std::max(1, roll + modifiers.hitPointAdjustment);
}

}  // namespace

int ClassHitPoints(const classes::ClassEntry& entry, const HitDieModifiers& modifiers,
                   random_source::RandomSource& random) {
  int total = 0;
  // Going from level 5 to 12 with 9 hit-die levels gives 9 - 5 = 4 dice; a negative count rolls
  // none.
  const int dice = std::min(entry.level, entry.hitDieLevels) - entry.previousLevel;
  for (int die = 0; die < dice; ++die) total += RollHitDie(entry, modifiers, random);
  // Fixed points start after the later of the two levels, here 12 - 9 = 3 levels.
  const int fixedLevels = entry.level - std::max(entry.previousLevel, entry.hitDieLevels);
  return total + std::max(0, fixedLevels * entry.fixedHitPoints);
}

int AverageHitPoints(const std::vector<classes::ClassEntry>& classes,
                     const HitDieModifiers& modifiers, random_source::RandomSource& random) {
  if (classes.empty()) return 0;
  int total = 0;
  for (const classes::ClassEntry& entry : classes) {
    total += ClassHitPoints(entry, modifiers, random);
  }
  const int count = static_cast<int>(classes.size());
  // Any remainder adds one: 13 over 2 classes gives 7.
  return total / count + (total % count > 0 ? 1 : 0);
}

void RollHitPoints(character::Character& character, random_source::RandomSource& random) {
  const HitDieModifiers modifiers{character.abilityModifiers.hitPointAdjustment,
                                  character.abilityModifiers.minimumHitDieRoll,
                                  character.race && character.race->name == kHalfGiant};
  const int gained = AverageHitPoints(character.classes, modifiers, random);
  character.hitPoints = static_cast<std::int16_t>(character.hitPoints + gained);
}

}  // namespace derivation
