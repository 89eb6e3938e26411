/*
 * Spends a character's free proficiency slots one random take at a time. Both kinds of slot go
 * through the same loop, which receives one callable that tests whether a take would spend and
 * another that makes it. The offered entries are held by value and changed in place by the takes;
 * what was taken is then moved to the character together with the slots left over.
 */
#include "korvath/commands/shared/random_proficiencies.h"

#include "korvath/commands/shared/random_picks.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_choice.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/slots.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/proficiencies/weapon_choice_preview.h"
#include "korvath/proficiencies/weapon_openness.h"

namespace batch {
namespace {

using proficiencies::NonweaponProficiency;
using proficiencies::WeaponProficiency;

// Takes entries at random while some take spends slots; `spends(index, slots)` says whether
// a take would spend, `take(index, slots)` makes it.
template <typename Spends, typename Take>
void SpendAtRandom(std::size_t entries, int& slots, Spends spends, Take take,
                   random_source::RandomSource& random) {
  // The open list is rebuilt every round, because a take changes the slots left and can change the
  // entries too. An entry stays in the draw for as long as taking it would still spend. The loop
  // ends only because each take made lowers `slots`, so `spends` must answer true for nothing that
  // `take` would leave unpaid.
  for (;;) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < entries; ++i) {
      if (spends(i, slots)) open.push_back(i);
    }
    if (open.empty()) return;
    take(open[PickIndex(open.size(), random)], slots);
  }
}

}  // namespace

void SpendRandomNonweaponSlots(character::Character& character,
                               std::vector<NonweaponProficiency> offered,
                               random_source::RandomSource& random) {
  int slots =
      proficiencies::SpendableSlots(character.nonweaponSlotsLeft, character.nonweaponSlotsSpent);
  SpendAtRandom(
      offered.size(), slots,
      [&](std::size_t i, int left) {
        // The take is tried on a copy of the entry and on `left`, which is passed by value, so
        // neither the offer nor the real count changes. With 3 slots, a trial that brings `left`
        // to 2 opens the entry, and one that leaves it at 3 does not.
        NonweaponProficiency trial = offered[i];
        proficiencies::TakeNonweapon(trial, left);
        return left < slots;
      },
      [&](std::size_t i, int& left) { proficiencies::TakeNonweapon(offered[i], left); }, random);
  character.nonweaponSlotsLeft = static_cast<std::uint8_t>(slots);
  // Moving `offered` away must wait until the loop is over, since both lambdas refer to it.
  character.nonweaponProficiencies = proficiencies::KeptNonweaponProficiencies(std::move(offered));
}

void SpendRandomWeaponSlots(character::Character& character, std::vector<WeaponProficiency> offered,
                            const std::vector<proficiencies::WeaponGroup>& groups,
                            random_source::RandomSource& random) {
  const proficiencies::WeaponChoiceRules rules =
      proficiencies::WeaponChoiceRulesOf(character.classes);
  int slots = proficiencies::SpendableSlots(character.weaponSlotsLeft, character.weaponSlotsSpent);
  // Built once, from the offer as it stands before the first random take; the current entries are
  // handed to each Spends call instead.
  const proficiencies::WeaponChoicePreview preview(offered, groups);
  SpendAtRandom(
      offered.size(), slots,
      [&](std::size_t i, int left) { return preview.Spends(offered, rules, i, left); },
      [&](std::size_t i, int& left) {
        proficiencies::ChooseWeapon(offered, groups, rules, i, left);
      },
      random);
  character.weaponSlotsLeft = static_cast<std::uint8_t>(slots);
  character.weaponProficiencies =
      proficiencies::KeptWeaponProficiencies(std::move(offered), groups, rules);
}

void SpendRandomProficiencySlots(character::Character& character,
                                 const ProficiencyCatalogues& catalogues,
                                 random_source::RandomSource& random) {
  SpendRandomNonweaponSlots(character,
                            proficiencies::NonweaponProficienciesOffered(
                                catalogues.nonweapons, character.classes, character.world.code),
                            random);
  const std::vector<std::string> mythosWeapons =
      proficiencies::MythosWeapons(catalogues.mythoi, character.classes, character.world.code);
  // The race is dereferenced without a test, so the character must have one by now, as well as its
  // classes and world.
  SpendRandomWeaponSlots(character,
                         proficiencies::WeaponProficienciesOffered(
                             catalogues.weapons, catalogues.groups, character.classes,
                             *character.race, character.world.code, mythosWeapons),
                         catalogues.groups, random);
}

}  // namespace batch
