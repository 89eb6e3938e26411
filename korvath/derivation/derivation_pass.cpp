/*
 * Derives a character's values in stages: ability modifiers, then the levels asked on screen, then
 * what follows from the levels. The last stage can be run alone on a character whose levels are
 * already set, with no screen or keyboard.
 */
#include "korvath/derivation/derivation_pass.h"

#include "korvath/scores/ability_tables.h"
#include "korvath/derivation/combat_values.h"
#include "korvath/derivation/hit_points.h"
#include "korvath/derivation/level_entry.h"
#include "korvath/derivation/proficiency_slots.h"
#include "korvath/derivation/psionics.h"
#include "korvath/derivation/spells_per_level.h"

namespace derivation {

void RunDerivationPass(const app::Context& context, character::Character& character, char mode) {
  attributes::DeriveAbilityModifiers(character, context.random);
  SetLevels(context, character, mode);
  DeriveFromLevels(character, context.random);
}

void DeriveFromLevels(character::Character& character, random_source::RandomSource& random) {
  // No later step is handed the random source.
  RollHitPoints(character, random);
  SetThac0(character);
  SetSavingThrows(character);
  SetProficiencySlots(character);
  SetSpellsPerLevel(character);
  SetPsionicPowers(character);
  SetPsionicStrength(character);
}

}  // namespace derivation
