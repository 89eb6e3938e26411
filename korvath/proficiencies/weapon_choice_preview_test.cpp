#include "korvath/proficiencies/weapon_choice_preview.h"

#include <gtest/gtest.h>

#include <random>

namespace proficiencies {
namespace {

WeaponProficiency Weapon(const std::string& name, int cost, int extraCost) {
  WeaponProficiency weapon;
  weapon.name = name;
  weapon.cost = static_cast<std::uint8_t>(cost);
  weapon.extraCost = static_cast<std::uint8_t>(extraCost);
  return weapon;
}

// What the preview stands for: the choice made on a copy.
bool SpendsOnACopy(std::vector<WeaponProficiency> catalogue, const std::vector<WeaponGroup>& groups,
                   const WeaponChoiceRules& rules, std::size_t index, int slots) {
  int left = slots;
  ChooseWeapon(catalogue, groups, rules, index, left);
  return left < slots;
}

// Groups that share members, name a member twice, name one that begins several weapons
// ("Axe"), one that is missing, and a group whose name begins another's ("Axes" and
// "Axes, Great"); weapons of no cost, specialisable ones and ones without an extra cost.
TEST(WeaponChoicePreview, TellsWhatTheChoiceOnACopyTellsThroughRandomChoices) {
  const std::vector<WeaponGroup> groups = {
      {"Axes", {"Axe", "Axe, Hand", "Axe, Hand", "Club"}},
      {"Axes, Great", {"Axe, Battle", "Halberd", "Nothing"}},
      {"Blades", {"Sword", "Dagger", "Club"}},
  };
  const std::vector<WeaponProficiency> start = {
      Weapon("Axe, Battle", 1, 1), Weapon("Axes (group)", 2, 0),
      Weapon("Axe, Hand", 1, 2),   Weapon("Axes, Great (group)", 3, 1),
      Weapon("Club", 0, 1),        Weapon("Sword, Long", 1, 1),
      Weapon("Dagger", 2, 0),      Weapon("Blades (group)", 2, 2),
      Weapon("Halberd", 1, 3),     Weapon("Sword, Short", 1, 0),
  };
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const WeaponChoiceRules rules{random() % 2 == 0, random() % 2 == 0};
    std::vector<WeaponProficiency> catalogue = start;
    const WeaponChoicePreview preview(catalogue, groups);
    int slots = static_cast<int>(random() % 8);
    for (int choice = 0; choice < 12; ++choice) {
      for (std::size_t i = 0; i < catalogue.size(); ++i) {
        for (int left = 0; left <= 4; ++left) {
          ASSERT_EQ(preview.Spends(catalogue, rules, i, left),
                    SpendsOnACopy(catalogue, groups, rules, i, left))
              << "round " << round << ", choice " << choice << ", entry " << catalogue[i].name
              << ", slots " << left;
        }
      }
      ChooseWeapon(catalogue, groups, rules, random() % catalogue.size(), slots);
    }
  }
}

}  // namespace
}  // namespace proficiencies
