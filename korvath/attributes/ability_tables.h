#pragma once
// The modifiers the six attribute scores grant, looked up in fixed tables.

#include "common/random/random_source.h"
#include "korvath/character/character.h"

namespace attributes {

// Fills the character's ability modifiers from its scores, race and classes: Strength,
// Dexterity, Constitution, Intelligence, Wisdom, Charisma in that order. Rolls exceptional
// Strength once (a Warrior with Strength 18) and keeps it on the character.
void DeriveAbilityModifiers(character::Character& character, random_source::RandomSource& random);

}  // namespace attributes
