#pragma once
// What the character sheet and the summary screen derive from the character before writing.

#include <cstddef>
#include <string>
#include <vector>

#include "korvath/character/character.h"

namespace sheet {

// THAC0 as written: the class THAC0 less the Strength hit probability.
int WrittenThac0(const character::Character& character);
// The highest backstab multiplier of the classes at their current levels; 0 for none.
int BackstabMultiplier(const character::Character& character);

bool HasWizardSpells(const character::Character& character);
bool HasPriestSpells(const character::Character& character);
bool HasPsionics(const character::Character& character);
bool HasThievingSkills(const character::Character& character);

// "Fighter(3),Mage(2)": each class with its level, in the order of the classes.
std::string ClassListText(const character::Character& character);
// The Strength score in 2 places, with " (07)" or " (00)" after it for a warrior's 18.
std::string StrengthText(const character::Character& character);
// The score of an attribute in 2 places; Strength as StrengthText.
std::string ScoreText(const character::Character& character, std::size_t attribute);
// The race's notes lines, then each class's, in the order of the classes.
std::vector<std::string> NotesLines(const character::Character& character);
std::string RaceName(const character::Character& character);

// "1│2│...│9", the spell levels over the counts.
std::string SpellLevelsText();
// The nine wizard counts and the seven priest counts, separated by code 179.
std::string WizardCountsText(const character::Character& character);
std::string PriestCountsText(const character::Character& character);
// One row of the proficiency list: the i-th weapon and non-weapon entries, each empty
// when that list is shorter.
struct ProficiencyRow {
  std::string weapon;     // "2 Long Sword(sp)"
  std::string nonweapon;  // "1 Swimming Str +0"
};
// One row for each position that either list holds.
std::vector<ProficiencyRow> ProficiencyRows(const character::Character& character);
// "Slots left : n", or empty when no slot is left.
std::string SlotsLeftText(int slotsLeft);
bool HasSlotsLeft(const character::Character& character);

// "Disciplines : nn Sciences : nn Devotions : nn Defense Modes : nn".
std::string PsionicPowersText(const character::Character& character);

}  // namespace sheet
