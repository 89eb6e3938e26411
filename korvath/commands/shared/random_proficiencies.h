#pragma once
// Proficiency slots of a random character spent at random on what its classes, race and
// world offer, with the rules of the slot screens.

#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/character/character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/proficiencies/nonweapon_proficiency.h"
#include "korvath/proficiencies/weapon_proficiency.h"

namespace batch {

// The non-weapon slots left beyond those spent already (a raised character's) go one at a
// time to an entry of `offered` chosen at random among those a take would spend them on,
// until none is left; the character keeps the entries taken, old and new.
void SpendRandomNonweaponSlots(character::Character& character,
                               std::vector<proficiencies::NonweaponProficiency> offered,
                               random_source::RandomSource& random);
// The same for the weapon slots, with the rules of the character's classes and `groups`.
void SpendRandomWeaponSlots(character::Character& character,
                            std::vector<proficiencies::WeaponProficiency> offered,
                            const std::vector<proficiencies::WeaponGroup>& groups,
                            random_source::RandomSource& random);

// Non-weapon slots first, then weapon slots, as the steps run, on the catalogues' entries
// open to the character.
void SpendRandomProficiencySlots(character::Character& character,
                                 const ProficiencyCatalogues& catalogues,
                                 random_source::RandomSource& random);

}  // namespace batch
