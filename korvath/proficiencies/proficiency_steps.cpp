/*
 * Wraps each selection screen in the slot arithmetic around it. The slots already spent are taken
 * off first, the screen changes the remaining count and the marks in the catalogue, and then the
 * count goes back to the caller and the catalogue is cut down to what is kept.
 */
#include "korvath/proficiencies/proficiency_steps.h"

#include "korvath/proficiencies/nonweapon_choice.h"
#include "korvath/proficiencies/nonweapon_screen.h"
#include "korvath/proficiencies/slots.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/proficiencies/weapon_screen.h"

namespace proficiencies {

std::vector<NonweaponProficiency> NonweaponProficiencyStep(
    const app::Context& context, std::vector<NonweaponProficiency> catalogue,
    std::uint8_t& slotsLeft, std::uint8_t slotsSpent) {
  int slots = SpendableSlots(slotsLeft, slotsSpent);
  if (!catalogue.empty() && slots > 0) SelectNonweaponProficiencies(context, catalogue, slots);
  // Written back even when no screen ran, so the earlier spending is deducted either way: 5 left
  // with 2 spent becomes 3, and 1 left with 2 spent becomes 0.
  slotsLeft = static_cast<std::uint8_t>(slots);
  return KeptNonweaponProficiencies(std::move(catalogue));
}

std::vector<WeaponProficiency> WeaponProficiencyStep(
    const app::Context& context, std::vector<WeaponProficiency> catalogue, std::uint8_t& slotsLeft,
    std::uint8_t slotsSpent, const std::vector<classes::ClassEntry>& classes,
    const std::vector<WeaponGroup>& groups) {
  // The same rules serve the screen and the final list, so a specialised weapon is judged alike in
  // both.
  const WeaponChoiceRules rules = WeaponChoiceRulesOf(classes);
  int slots = SpendableSlots(slotsLeft, slotsSpent);
  if (!catalogue.empty() && slots > 0) {
    SelectWeaponProficiencies(context, catalogue, slots, groups, rules);
  }
  slotsLeft = static_cast<std::uint8_t>(slots);
  return KeptWeaponProficiencies(std::move(catalogue), groups, rules);
}

}  // namespace proficiencies
