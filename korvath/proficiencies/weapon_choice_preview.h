#pragma once
// Whether choosing a weapon would spend slots, told without making the choice, for a chooser
// that tests every entry of the list before each take (a random character): the groups'
// members are looked up once, so each test costs the same however long the list is.

#include <cstddef>
#include <vector>

#include "korvath/proficiencies/weapon_choice.h"

namespace proficiencies {

class WeaponChoicePreview {
 public:
  // The catalogue's names and the groups stay as they are while the preview is used; only
  // the slots spent change.
  WeaponChoicePreview(const std::vector<WeaponProficiency>& catalogue,
                      const std::vector<WeaponGroup>& groups);

  // True when ChooseWeapon on entry `index` with `slots` left would leave fewer slots.
  bool Spends(const std::vector<WeaponProficiency>& catalogue, const WeaponChoiceRules& rules,
              std::size_t index, int slots) const;

 private:
  std::vector<bool> isGroup_;
  std::vector<std::vector<std::size_t>> members_;  // per group entry: its members' entries, once
};

}  // namespace proficiencies
