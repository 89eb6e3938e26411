#pragma once
// Hit points for the levels gained since each class's previous level.

#include <cstdint>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/character/character.h"

namespace derivation {

// What the Constitution grants a hit die.
struct HitDieModifiers {
  std::int16_t hitPointAdjustment = 0;
  std::int16_t minimumHitDieRoll = 1;
  bool doubled = false;  // a Half-Giant's rolls count twice
};

// The hit points of one class's levels gained: a die per level up to its hit-die levels,
// each at least 1, then its fixed points per level beyond them.
int ClassHitPoints(const classes::ClassEntry& entry, const HitDieModifiers& modifiers,
                   random_source::RandomSource& random);

// The classes' hit points averaged over the classes, rounded up; 0 without a class.
int AverageHitPoints(const std::vector<classes::ClassEntry>& classes,
                     const HitDieModifiers& modifiers, random_source::RandomSource& random);

// Adds the hit points of the levels gained to the character's hit points.
void RollHitPoints(character::Character& character, random_source::RandomSource& random);

}  // namespace derivation
