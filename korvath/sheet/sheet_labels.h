#pragma once
// Labels the character sheet and the summary screen write, in the fixed orders.

#include <iterator>
#include <string_view>
#include <tuple>

#include "korvath/character/character.h"

namespace sheet {

// Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
constexpr std::string_view kAttributeLabels[] = {
    "Strength     : ", "Dexterity    : ", "Constitution : ",
    "Intelligence : ", "Wisdom       : ", "Charisma     : ",
};
static_assert(std::size(kAttributeLabels) == attributes::kAttributeCount);

// Paralysation/poison/death, rod/staff/wand, petrification/polymorph, breath weapon, spells.
constexpr std::string_view kSavingThrowLabels[] = {
    "vs. Paral./Poison/Death : ", "vs. Rod/Staff/Wand      : ", "vs. Petrific./Polymorph : ",
    "vs. Breath Weapon       : ", "vs. Spells              : ",
};
static_assert(std::size(kSavingThrowLabels) ==
              std::tuple_size_v<decltype(character::Character::savingThrows)>);

// In the order of the thieving skills.
constexpr std::string_view kThievingSkillLabels[] = {
    "Pick Pockets      : ", "Open Locks        : ", "Find/Remove Traps : ", "Move Silently     : ",
    "Hide in Shadows   : ", "Detect Noise      : ", "Climb Walls       : ", "Read Languages    : ",
};
static_assert(std::size(kThievingSkillLabels) ==
              std::tuple_size_v<decltype(character::Character::thievingSkills)>);

}  // namespace sheet
