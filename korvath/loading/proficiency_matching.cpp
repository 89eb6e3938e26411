/*
 * Marks the proficiencies read from a sheet in the current catalogues and works out the slots they
 * use. MatchProficiencies drives the other steps: non-weapon entries are handled on their own,
 * while the weapon steps build on each other through the slotsSpent field of the catalogue
 * entries. Name comparisons allow for text that a sheet column has cut short, and slot totals are
 * clamped to eight bits.
 */
#include "korvath/loading/proficiency_matching.h"

#include <algorithm>

#include "common/text/trim.h"
#include "korvath/proficiencies/weapon_choice.h"

namespace loading {
namespace {

// The sheet's non-weapon column holds 24 characters of the name and check text.
constexpr std::size_t kColumnText = 24;

// The name as the column shows it.
std::string ShownName(const proficiencies::NonweaponProficiency& entry) {
  // Trimmed after the cut, since a cut at 24 characters can fall just behind a blank.
  return text::Trim(text::Cut(entry.name, kColumnText));
}

std::uint8_t Saturated(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

bool NamesNonweapon(std::string_view placeholder,
                    const proficiencies::NonweaponProficiency& entry) {
  const std::string name = ShownName(entry);
  // The blank required after the name keeps "Animal" from fitting "Animals". An empty name is
  // refused, as it would fit any text that begins with a blank.
  return !name.empty() && (placeholder == name || placeholder.starts_with(name + " "));
}

void MatchNonweaponProficiencies(std::vector<proficiencies::NonweaponProficiency>& catalogue,
                                 const std::vector<ProficiencyPlaceholder>& placeholders,
                                 std::uint8_t& slotsSpent) {
  for (const ProficiencyPlaceholder& placeholder : placeholders) {
    proficiencies::NonweaponProficiency* named = nullptr;
    for (proficiencies::NonweaponProficiency& entry : catalogue) {
      if (!NamesNonweapon(placeholder.text, entry)) continue;
      // Strictly longer, so of two equally long names the earlier entry stays.
      if (!named || ShownName(entry).size() > ShownName(*named).size()) named = &entry;
    }
    if (!named) continue;
    named->slotsSpent = placeholder.slots;
    // The first time takes the full cost and each further one a single slot: 3 slots at cost 2
    // give 3 - 2 + 1 = 2 times. Fewer slots than the cost give 0.
    named->timesTaken = Saturated(placeholder.slots - named->cost + 1);
    slotsSpent = Saturated(slotsSpent + placeholder.slots);
  }
}

void MatchWeaponProficiencies(std::vector<proficiencies::WeaponProficiency>& catalogue,
                              const std::vector<ProficiencyPlaceholder>& placeholders) {
  for (const ProficiencyPlaceholder& placeholder : placeholders) {
    // find() locates an empty text in every name, so an empty placeholder would otherwise mark a
    // weapon through the second search.
    if (placeholder.text.empty()) continue;
    auto named = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& entry) {
      return text::TrimRight(entry.name) == placeholder.text;
    });
    if (named == catalogue.end()) {
      named = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& entry) {
        return entry.name.find(placeholder.text) != std::string::npos;
      });
    }
    if (named == catalogue.end()) continue;
    named->slotsSpent = placeholder.slots;
  }
}

void CoverGroupMembers(std::vector<proficiencies::WeaponProficiency>& catalogue,
                       const std::vector<proficiencies::WeaponGroup>& groups,
                       const proficiencies::WeaponChoiceRules& rules) {
  for (const proficiencies::WeaponGroup& group : groups) {
    const bool taken = std::any_of(catalogue.begin(), catalogue.end(), [&](const auto& entry) {
      return entry.slotsSpent > 0 && entry.name.starts_with(group.name);
    });
    if (!taken) continue;
    for (const std::string& member : group.members) {
      const std::optional<std::size_t> index = proficiencies::FirstBeginningWith(catalogue, member);
      if (!index) continue;
      proficiencies::WeaponProficiency& weapon = catalogue[*index];
      ++weapon.groupCover;
      // Slots read from the sheet or set by an earlier group stay as they are; groupCover counts
      // this group either way.
      if (weapon.slotsSpent == 0) {
        weapon.slotsSpent = static_cast<std::uint8_t>(SlotsHeldByGroup(weapon, rules));
      }
    }
  }
}

// The weapon steps depend on their order: a group counts as taken by the slots the sheet's weapons
// have received, and the total needs the slots set by both steps. The non-weapon count is added to
// what the caller passes in, while the weapon count is overwritten.
void MatchProficiencies(const std::vector<classes::ClassEntry>& classes,
                        const std::vector<proficiencies::WeaponGroup>& groups,
                        const Placeholders& placeholders,
                        std::vector<proficiencies::NonweaponProficiency>& nonweapons,
                        std::vector<proficiencies::WeaponProficiency>& weapons,
                        std::uint8_t& nonweaponSlotsSpent, std::uint8_t& weaponSlotsSpent) {
  MatchNonweaponProficiencies(nonweapons, placeholders.nonweapons, nonweaponSlotsSpent);
  const proficiencies::WeaponChoiceRules rules = proficiencies::WeaponChoiceRulesOf(classes);
  MatchWeaponProficiencies(weapons, placeholders.weapons);
  CoverGroupMembers(weapons, groups, rules);
  weaponSlotsSpent = Saturated(proficiencies::WeaponSlotsSpent(weapons, rules));
}

}  // namespace loading
