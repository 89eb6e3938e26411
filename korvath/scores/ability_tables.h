#pragma once
// The modifiers the six attribute scores grant, looked up in fixed tables.

#include <optional>
#include <vector>

#include "common/random/random_source.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/character/character.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"

namespace attributes {

// Fills the character's ability modifiers from its scores, race and classes: Strength,
// Dexterity, Constitution, Intelligence, Wisdom, Charisma in that order. Rolls exceptional
// Strength once (a Warrior with Strength 18) and keeps it on the character.
void DeriveAbilityModifiers(character::Character& character, random_source::RandomSource& random);

// The six lookups, each writing only its own fields. A score outside 1 to 25 matches no row.
// Strength may roll and store the exceptional percentile of `strength`.
void LookUpStrength(AttributeValue& strength, const std::vector<classes::ClassEntry>& classes,
                    const std::optional<races::RaceEntry>& race, AbilityModifiers& modifiers,
                    random_source::RandomSource& random);
void LookUpDexterity(const AttributeValue& dexterity, AbilityModifiers& modifiers);
void LookUpConstitution(const AttributeValue& constitution,
                        const std::vector<classes::ClassEntry>& classes,
                        const std::optional<races::RaceEntry>& race, AbilityModifiers& modifiers);
void LookUpIntelligence(const AttributeValue& intelligence,
                        const std::vector<classes::ClassEntry>& classes,
                        AbilityModifiers& modifiers);
void LookUpWisdom(const AttributeValue& wisdom, const std::vector<classes::ClassEntry>& classes,
                  AbilityModifiers& modifiers);
void LookUpCharisma(const AttributeValue& charisma, AbilityModifiers& modifiers);

}  // namespace attributes
