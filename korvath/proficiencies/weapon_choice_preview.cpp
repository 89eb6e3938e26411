#include "korvath/proficiencies/weapon_choice_preview.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace proficiencies {
namespace {

// Per entry, the first group (in file order) whose name begins its name, as GroupOf finds
// it, by looking up every beginning of the name instead of walking the groups.
std::vector<std::optional<std::size_t>> GroupsOf(const std::vector<WeaponProficiency>& catalogue,
                                                 const std::vector<WeaponGroup>& groups) {
  std::unordered_map<std::string_view, std::size_t> firstNamed;
  for (std::size_t i = 0; i < groups.size(); ++i) firstNamed.try_emplace(groups[i].name, i);
  std::vector<std::optional<std::size_t>> groupOf(catalogue.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const std::string_view name = catalogue[i].name;
    for (std::size_t length = 0; length <= name.size(); ++length) {
      const auto found = firstNamed.find(name.substr(0, length));
      if (found != firstNamed.end())
        groupOf[i] = std::min(groupOf[i].value_or(found->second), found->second);
    }
  }
  return groupOf;
}

// The entries sorted by name, for FirstBeginningWith without walking the list.
class NameIndex {
 public:
  explicit NameIndex(const std::vector<WeaponProficiency>& catalogue) {
    sorted_.reserve(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) sorted_.emplace_back(catalogue[i].name, i);
    std::sort(sorted_.begin(), sorted_.end());
  }
  // The first entry in catalogue order whose name begins with the text.
  std::optional<std::size_t> FirstBeginningWith(std::string_view text) const {
    std::optional<std::size_t> first;
    const auto from = std::lower_bound(sorted_.begin(), sorted_.end(),
                                       std::pair<std::string_view, std::size_t>(text, 0));
    for (auto at = from; at != sorted_.end() && at->first.starts_with(text); ++at) {
      if (!first || at->second < *first) first = at->second;
    }
    return first;
  }

 private:
  std::vector<std::pair<std::string_view, std::size_t>> sorted_;
};

// What taking an untaken group refunds: of each member taken before and held by no group,
// what the group now holds for it (a specialisation beyond that stays spent).
int Refunds(const std::vector<WeaponProficiency>& catalogue,
            const std::vector<std::size_t>& members, const WeaponChoiceRules& rules) {
  int refunds = 0;
  for (const std::size_t member : members) {
    const WeaponProficiency& weapon = catalogue[member];
    if (weapon.groupCover == 0 && weapon.slotsSpent > 0) {
      refunds += std::min<int>(weapon.slotsSpent, SlotsHeldByGroup(weapon, rules));
    }
  }
  return refunds;
}

}  // namespace

WeaponChoicePreview::WeaponChoicePreview(const std::vector<WeaponProficiency>& catalogue,
                                         const std::vector<WeaponGroup>& groups)
    : isGroup_(catalogue.size(), false), members_(catalogue.size()) {
  const std::vector<std::optional<std::size_t>> groupOf = GroupsOf(catalogue, groups);
  const NameIndex index(catalogue);
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    if (!groupOf[i]) continue;
    isGroup_[i] = true;
    for (const std::string& name : groups[*groupOf[i]].members) {
      const auto member = index.FirstBeginningWith(name);
      if (member && std::find(members_[i].begin(), members_[i].end(), *member) == members_[i].end())
        members_[i].push_back(*member);
    }
  }
}

bool WeaponChoicePreview::Spends(const std::vector<WeaponProficiency>& catalogue,
                                 const WeaponChoiceRules& rules, std::size_t index,
                                 int slots) const {
  const WeaponProficiency& weapon = catalogue[index];
  const bool taken = weapon.slotsSpent > 0;
  if (isGroup_[index]) {
    return !taken && slots >= weapon.cost &&
           Refunds(catalogue, members_[index], rules) < weapon.cost;
  }
  if (!taken) {
    const int price = SlotsHeldByGroup(weapon, rules);
    return price > 0 && slots >= price;
  }
  return rules.canSpecialise && weapon.slotsSpent == weapon.cost && weapon.extraCost > 0 &&
         slots >= weapon.extraCost;
}

}  // namespace proficiencies
