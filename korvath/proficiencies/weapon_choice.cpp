#include "korvath/proficiencies/weapon_choice.h"

#include <algorithm>

#include "korvath/proficiencies/weapon_openness.h"

namespace proficiencies {
namespace {

constexpr char kYes = 'Y';

bool Taken(const WeaponProficiency& weapon) {
  return weapon.slotsSpent > 0;
}

// Specialised beyond what taking the weapon costs the character (with takesExtra a group
// member holds its extra cost too without being specialised).
bool Specialised(const WeaponProficiency& weapon, const WeaponChoiceRules& rules) {
  return weapon.slotsSpent > SlotsHeldByGroup(weapon, rules);
}

// A member's part when its group is taken: marked at the group's expense (one taken before
// is thereby refunded).
void CoverMember(WeaponProficiency& member, const WeaponChoiceRules& rules) {
  if (member.groupCover == 0 && !Taken(member)) {
    member.slotsSpent = static_cast<std::uint8_t>(SlotsHeldByGroup(member, rules));
  }
  ++member.groupCover;
}

// A member's part when its group is given up, once no other group includes it: a weapon
// specialised with at least its cost beyond the group's share stays taken on those slots,
// any other is cleared.
void UncoverMember(WeaponProficiency& member, const WeaponChoiceRules& rules) {
  --member.groupCover;
  if (member.groupCover != 0) return;
  const int paid = member.slotsSpent - SlotsHeldByGroup(member, rules);
  member.slotsSpent = !rules.takesExtra && paid >= member.cost ? member.cost : 0;
}

bool ChooseGroup(std::vector<WeaponProficiency>& catalogue, const WeaponGroup& group,
                 const WeaponChoiceRules& rules, std::size_t index, int slots) {
  const bool wasTaken = Taken(catalogue[index]);
  if (!wasTaken && slots < catalogue[index].cost) return false;
  for (const std::string& name : group.members) {
    const auto member = FirstBeginningWith(catalogue, name);
    if (!member) continue;
    if (wasTaken) {
      UncoverMember(catalogue[*member], rules);
    } else {
      CoverMember(catalogue[*member], rules);
    }
  }
  WeaponProficiency& chosen = catalogue[index];
  chosen.slotsSpent = wasTaken ? 0 : chosen.cost;
  return true;
}

// Taking, specialising (with canSpecialise) or giving up a single weapon; one a taken group
// includes keeps what the group holds for it when given up.
void ChooseSingle(WeaponProficiency& weapon, const WeaponChoiceRules& rules, int slots) {
  const int price = SlotsHeldByGroup(weapon, rules);
  if (!Taken(weapon)) {
    if (slots >= price) weapon.slotsSpent = static_cast<std::uint8_t>(price);
  } else if (rules.canSpecialise && weapon.slotsSpent == weapon.cost && weapon.extraCost > 0) {
    if (slots >= weapon.extraCost) {
      weapon.slotsSpent = static_cast<std::uint8_t>(weapon.cost + weapon.extraCost);
    }
  } else {
    weapon.slotsSpent = static_cast<std::uint8_t>(weapon.groupCover > 0 ? price : 0);
  }
}

}  // namespace

WeaponChoiceRules WeaponChoiceRulesOf(const std::vector<classes::ClassEntry>& classes) {
  WeaponChoiceRules rules;
  for (const classes::ClassEntry& entry : classes) {
    // One class with the letter is enough, whatever the others have.
    rules.canSpecialise = rules.canSpecialise || entry.specialisationLetter == kYes;
    rules.takesExtra = rules.takesExtra || entry.secondWeaponLetter == kYes;
  }
  return rules;
}

std::optional<std::size_t> FirstBeginningWith(const std::vector<WeaponProficiency>& catalogue,
                                              std::string_view text) {
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (catalogue[i].name.starts_with(text)) return i;
  }
  return std::nullopt;
}

int SlotsHeldByGroup(const WeaponProficiency& weapon, const WeaponChoiceRules& rules) {
  return weapon.cost + (rules.takesExtra ? weapon.extraCost : 0);
}

int WeaponSlotsSpent(const std::vector<WeaponProficiency>& catalogue,
                     const WeaponChoiceRules& rules) {
  int spent = 0;
  for (const WeaponProficiency& weapon : catalogue) {
    const int beyondGroup = weapon.groupCover > 0 ? SlotsHeldByGroup(weapon, rules) : 0;
    spent += std::max(0, weapon.slotsSpent - beyondGroup);
  }
  return spent;
}

bool ChooseWeapon(std::vector<WeaponProficiency>& catalogue, const std::vector<WeaponGroup>& groups,
                  const WeaponChoiceRules& rules, std::size_t index, int& slots) {
  // The slots left follow from what is spent, so no sequence of choices loses or makes one.
  const int owned = slots + WeaponSlotsSpent(catalogue, rules);
  bool membersChanged = false;
  if (const std::optional<std::size_t> group = GroupOf(catalogue[index].name, groups)) {
    membersChanged = ChooseGroup(catalogue, groups[*group], rules, index, slots);
  } else {
    ChooseSingle(catalogue[index], rules, slots);
  }
  slots = owned - WeaponSlotsSpent(catalogue, rules);
  return membersChanged;
}

std::vector<WeaponProficiency> KeptWeaponProficiencies(std::vector<WeaponProficiency> catalogue,
                                                       const std::vector<WeaponGroup>& groups,
                                                       const WeaponChoiceRules& rules) {
  std::erase_if(catalogue, [](const WeaponProficiency& w) { return !Taken(w); });
  for (const WeaponGroup& group : groups) {
    for (const std::string& name : group.members) {
      const auto member = FirstBeginningWith(catalogue, name);
      if (!member) continue;
      WeaponProficiency& weapon = catalogue[*member];
      --weapon.groupCover;
      if (weapon.groupCover == 0 && (!rules.canSpecialise || !Specialised(weapon, rules))) {
        weapon.slotsSpent = 0;
      }
    }
  }
  std::erase_if(catalogue, [](const WeaponProficiency& w) { return !Taken(w); });
  return catalogue;
}

}  // namespace proficiencies
