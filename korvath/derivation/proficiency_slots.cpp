/*
 * Works out the weapon and non-weapon slots of a character from its classes and Intelligence. The
 * best class count is found for each kind separately, and the Intelligence bonus is added to the
 * non-weapon one after that. Both fields are overwritten, so a second run does not add up.
 */
#include "korvath/derivation/proficiency_slots.h"

#include <algorithm>
#include <iterator>

#include "korvath/derivation/score_rows.h"

namespace derivation {
namespace {

struct IntelligenceBonus {
  int lowest, highest, slots;
};

// The rows leave no gap from 2 to 25; a score outside them finds no row and grants 0.
constexpr IntelligenceBonus kIntelligenceBonus[] = {
    {2, 8, 1},   {9, 11, 2},  {12, 13, 3},  {14, 15, 4},  {16, 16, 5},  {17, 17, 6},  {18, 18, 7},
    {19, 19, 8}, {20, 20, 9}, {21, 21, 10}, {22, 22, 11}, {23, 23, 12}, {24, 24, 15}, {25, 25, 20},
};
static_assert(std::size(kIntelligenceBonus) == 14);

// Clamped before the cast, since 270 would otherwise wrap round to 14.
std::uint8_t ToSlots(int slots) {
  return static_cast<std::uint8_t>(std::clamp(slots, 0, 255));
}

}  // namespace

int IntelligenceBonusSlots(int intelligence) {
  const IntelligenceBonus* row = FindScoreRow(kIntelligenceBonus, intelligence);
  return row ? row->slots : 0;
}

int SlotsAtLevel(int level, int slots, int slotLevels) {
  // Also keeps the division below from dividing by zero.
  if (slotLevels == 0) return slots;
  return level / slotLevels + slots;
}

void SetProficiencySlots(character::Character& character) {
  int weapon = 0;
  int nonweapon = 0;
  for (const classes::ClassEntry& entry : character.classes) {
    weapon = std::max(weapon, SlotsAtLevel(entry.level, entry.weaponSlots, entry.weaponSlotLevels));
    nonweapon = std::max(
        nonweapon, SlotsAtLevel(entry.level, entry.nonweaponSlots, entry.nonweaponSlotLevels));
  }
  const int intelligence = character.attributes[attributes::kIntelligence].score;
  character.weaponSlotsLeft = ToSlots(weapon);
  character.nonweaponSlotsLeft = ToSlots(nonweapon + IntelligenceBonusSlots(intelligence));
}

}  // namespace derivation
