#pragma once
// The initial weapon and non-weapon proficiency slots.

#include "korvath/character/character.h"

namespace derivation {

// Bonus non-weapon slots an Intelligence score grants.
int IntelligenceBonusSlots(int intelligence);

// A class's slots at a level: its initial slots plus one per `slotLevels` levels. A class
// that names no levels per slot (0) keeps its initial slots.
int SlotsAtLevel(int level, int slots, int slotLevels);

// Weapon and non-weapon slots: the highest over the classes, the latter plus the
// Intelligence bonus.
void SetProficiencySlots(character::Character& character);

}  // namespace derivation
