#pragma once
// Proficiency slots of a random character spent at random on what its classes, race and
// world offer, with the rules of the slot screens.

#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/character/character.h"
#include "korvath/proficiencies/mythos.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"

namespace batch {

struct ProficiencyCatalogues {
  std::vector<proficiencies::WeaponGroup> groups;
  std::vector<proficiencies::Mythos> mythoi;
  std::vector<proficiencies::WeaponProficiencyLine> weapons;
  std::vector<proficiencies::NonweaponProficiencyLine> nonweapons;
};

// Non-weapon slots first, then weapon slots, as the steps run: each slot goes to an entry
// chosen at random among those a take would spend it on, until none is left.
void SpendRandomProficiencySlots(character::Character& character,
                                 const ProficiencyCatalogues& catalogues,
                                 random_source::RandomSource& random);

}  // namespace batch
