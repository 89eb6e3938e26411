#pragma once
// Spending non-weapon slots: taking a proficiency (again), giving it up, and the list a
// character keeps. Plain rules, driven by the screen or by any other chooser.

#include <vector>

#include "korvath/proficiencies/nonweapon_proficiency.h"

namespace proficiencies {

// Enter: an untaken proficiency is taken for its cost when `slots` allow; a taken one is
// taken once more for 1 slot while a slot is left and it holds fewer than 9; otherwise it
// is given up.
void TakeNonweapon(NonweaponProficiency& proficiency, int& slots);

// Space: gives the proficiency up, returning every slot it holds.
void GiveUpNonweapon(NonweaponProficiency& proficiency, int& slots);

// The `checkText` of a proficiency taken more than once gets one point on its modifier for
// every slot beyond its cost ("Int -2" taken twice more: "Int +0"). Only a text whose
// sixth character is a digit has a modifier; it is read from its leading digits.
void AdjustCheckText(NonweaponProficiency& proficiency);
void AdjustCheckTexts(std::vector<NonweaponProficiency>& list);

// The taken proficiencies in catalogue order, their check texts adjusted.
std::vector<NonweaponProficiency> KeptNonweaponProficiencies(
    std::vector<NonweaponProficiency> catalogue);

}  // namespace proficiencies
