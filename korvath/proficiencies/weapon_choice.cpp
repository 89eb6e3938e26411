/*
 * Applies one Enter at a time to a catalogue whose entries carry their own state: `slotsSpent`
 * tells whether and how far a proficiency is taken, `groupCover` how many taken groups include it.
 * ChooseWeapon sends an entry to the group or the single-weapon rules, which move slots between
 * the entry and the caller's count. Once choosing is over, KeptWeaponProficiencies uses both
 * fields to reduce the catalogue to the character's list.
 */
#include "korvath/proficiencies/weapon_choice.h"

#include <algorithm>

#include "korvath/proficiencies/weapon_openness.h"

namespace proficiencies {
namespace {

constexpr char kYes = 'Y';

bool Taken(const WeaponProficiency& weapon) {
  return weapon.slotsSpent > 0;
}

bool Specialised(const WeaponProficiency& weapon) {
  // With takesExtra this also holds for a weapon merely taken, if it has an extra cost: cost 1 and
  // extra 2 give 3 spent, above 1. Callers that must tell the two apart check the rules as well.
  return weapon.slotsSpent > weapon.cost;
}

// A member's part when its group is taken: marked at the group's expense, or refunded.
void CoverMember(WeaponProficiency& member, const WeaponChoiceRules& rules, int& slots) {
  // Only the first group to cover a member marks or refunds it; a further group just raises the
  // count, so nothing is refunded twice.
  if (member.groupCover == 0) {
    if (!Taken(member)) {
      member.slotsSpent = static_cast<std::uint8_t>(SlotsHeldByGroup(member, rules));
    } else {
      // The member keeps its `slotsSpent`; only the user's count grows. A weapon of cost 1 and
      // extra 2 refunds 1, or 2 with takesExtra.
      slots += rules.takesExtra ? member.extraCost : member.cost;
    }
  }
  ++member.groupCover;
}

// A member's part when its group is given up: cleared when no other group includes it.
void UncoverMember(WeaponProficiency& member, const WeaponChoiceRules& rules) {
  --member.groupCover;
  if (member.groupCover != 0) return;
  // takesExtra is tested first because there a spent extra cost does not mean a specialisation.
  // Otherwise a specialised member falls back to its plain cost and stays taken. No slots are
  // returned here; ChooseGroup returns the group's own cost.
  if (rules.takesExtra || !Specialised(member)) {
    member.slotsSpent = 0;
  } else {
    member.slotsSpent = member.cost;
  }
}

bool ChooseGroup(std::vector<WeaponProficiency>& catalogue, const WeaponGroup& group,
                 const WeaponChoiceRules& rules, std::size_t index, int& slots) {
  const bool wasTaken = Taken(catalogue[index]);
  // Tested before any member is refunded: with 1 slot left a group of cost 2 is refused, even if a
  // member would give 1 back.
  if (!wasTaken && slots < catalogue[index].cost) return false;
  for (const std::string& name : group.members) {
    const auto member = FirstBeginningWith(catalogue, name);
    // A group may name weapons that the catalogue does not offer; they are passed over.
    if (!member) continue;
    if (wasTaken) {
      UncoverMember(catalogue[*member], rules);
    } else {
      CoverMember(catalogue[*member], rules, slots);
    }
  }
  WeaponProficiency& chosen = catalogue[index];
  if (wasTaken) {
    chosen.slotsSpent = 0;
    slots += chosen.cost;
  } else {
    chosen.slotsSpent = chosen.cost;
    slots -= chosen.cost;
  }
  return true;
}

// With takesExtra a weapon costs its extra cost too, as a group member it is given.
void TakeSingle(WeaponProficiency& weapon, const WeaponChoiceRules& rules, int& slots) {
  const int price = SlotsHeldByGroup(weapon, rules);
  if (slots < price) return;
  weapon.slotsSpent = static_cast<std::uint8_t>(price);
  slots -= price;
}

// Giving a weapon up; one a taken group includes keeps what the group holds for it.
void GiveUpSingle(WeaponProficiency& weapon, const WeaponChoiceRules& rules, int& slots) {
  const int kept = weapon.groupCover > 0 ? SlotsHeldByGroup(weapon, rules) : 0;
  // Nothing was spent beyond the group's share, so the weapon stays as it is.
  if (weapon.slotsSpent <= kept) return;
  // Example: a covered weapon of cost 1, specialised for 2 more, holds 3; 2 come back and 1 stays.
  slots += weapon.slotsSpent - kept;
  weapon.slotsSpent = static_cast<std::uint8_t>(kept);
}

void ChooseSingle(WeaponProficiency& weapon, const WeaponChoiceRules& rules, int& slots) {
  // Enter cycles a weapon from untaken to its cost, then to cost plus extra, then back. The middle
  // step needs canSpecialise and an extra cost above 0; without them the second Enter gives the
  // weapon up.
  if (!Taken(weapon)) {
    TakeSingle(weapon, rules, slots);
  } else if (rules.canSpecialise && weapon.slotsSpent == weapon.cost && weapon.extraCost > 0) {
    // Too few slots leave the weapon taken at its cost; it is not given up instead.
    if (slots < weapon.extraCost) return;
    weapon.slotsSpent = static_cast<std::uint8_t>(weapon.cost + weapon.extraCost);
    slots -= weapon.extraCost;
  } else {
    GiveUpSingle(weapon, rules, slots);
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

bool ChooseWeapon(std::vector<WeaponProficiency>& catalogue, const std::vector<WeaponGroup>& groups,
                  const WeaponChoiceRules& rules, std::size_t index, int& slots) {
  if (const auto group = GroupOf(catalogue[index].name, groups)) {
    return ChooseGroup(catalogue, groups[*group], rules, index, slots);
  }
  ChooseSingle(catalogue[index], rules, slots);
  // Only this entry can have changed, so the caller has no other entries to refresh.
  return false;
}

std::vector<WeaponProficiency> KeptWeaponProficiencies(std::vector<WeaponProficiency> catalogue,
                                                       const std::vector<WeaponGroup>& groups,
                                                       const WeaponChoiceRules& rules) {
  // Untaken entries go first, so the lookups below find only taken ones.
  std::erase_if(catalogue, [](const WeaponProficiency& w) { return !Taken(w); });
  for (const WeaponGroup& group : groups) {
    for (const std::string& name : group.members) {
      const auto member = FirstBeginningWith(catalogue, name);
      if (!member) continue;
      WeaponProficiency& weapon = catalogue[*member];
      // Counts down for every group, taken or not. A covered weapon reaches 0 at the last group
      // that covers it; one taken by itself starts at 0 and is moved off it, so the test below
      // does not clear it.
      --weapon.groupCover;
      if (weapon.groupCover == 0 && (!rules.canSpecialise || !Specialised(weapon))) {
        // Marked as untaken and removed after the loops, so entries do not shift while groups are
        // still being looked up.
        weapon.slotsSpent = 0;
      }
    }
  }
  std::erase_if(catalogue, [](const WeaponProficiency& w) { return !Taken(w); });
  return catalogue;
}

}  // namespace proficiencies
