#include "korvath/loading/proficiency_matching.h"

#include <gtest/gtest.h>

namespace loading {
namespace {

proficiencies::NonweaponProficiency Nonweapon(const std::string& name, const std::string& check,
                                              int cost) {
  proficiencies::NonweaponProficiency entry;
  entry.name = name;
  entry.checkText = check;
  entry.cost = static_cast<std::uint8_t>(cost);
  return entry;
}

proficiencies::WeaponProficiency Weapon(const std::string& name, int cost) {
  proficiencies::WeaponProficiency entry;
  entry.name = name;
  entry.cost = static_cast<std::uint8_t>(cost);
  return entry;
}

TEST(NamesNonweapon, TakesTheNameAloneOrFollowedByTheCheckText) {
  const auto riding = Nonweapon("Riding, Land-based", "Wis +3", 1);
  const auto longName = Nonweapon("Ancient History of Krynn", "Int -1", 1);  // 24 characters
  const auto longest = Nonweapon("Ancient Languages of Ryn1", "Int -2", 1);  // 25 characters
  EXPECT_TRUE(NamesNonweapon("Riding, Land-based Wis +", riding));
  EXPECT_TRUE(NamesNonweapon("Riding, Land-based Wis +5", riding));  // a raised modifier
  EXPECT_TRUE(NamesNonweapon("Riding, Land-based", riding));
  EXPECT_FALSE(NamesNonweapon("Riding, Land", riding));
  EXPECT_FALSE(NamesNonweapon("Riding, Land-basedX", riding));
  EXPECT_TRUE(NamesNonweapon("Ancient History of Krynn", longName));
  EXPECT_TRUE(NamesNonweapon("Ancient Languages of Ryn", longest));  // the column's 24
  EXPECT_FALSE(NamesNonweapon("", Nonweapon("", "", 1)));
}

TEST(MatchNonweaponProficiencies, MarksTheNamedEntriesAndCountsTheirSlots) {
  std::vector<proficiencies::NonweaponProficiency> catalogue = {
      Nonweapon("Animal", "Wis +0", 1), Nonweapon("Animal Lore", "Int +0", 1),
      Nonweapon("Swimming", "Str +0", 1), Nonweapon("Spellcraft", "Int -2", 2)};
  std::uint8_t spent = 1;
  MatchNonweaponProficiencies(
      catalogue, {{"Animal Lore Int +2", 3}, {"Spellcraft Int -2", 2}, {"Gem Cutting", 2}}, spent);
  EXPECT_EQ(catalogue[0].slotsSpent, 0);  // "Animal Lore" is the more specific name
  EXPECT_EQ(catalogue[1].slotsSpent, 3);
  EXPECT_EQ(catalogue[1].timesTaken, 3);
  EXPECT_EQ(catalogue[2].slotsSpent, 0);
  EXPECT_EQ(catalogue[3].slotsSpent, 2);
  EXPECT_EQ(catalogue[3].timesTaken, 1);
  EXPECT_EQ(spent, 6);  // the unknown "Gem Cutting" is dropped
}

TEST(MatchWeaponProficiencies, TakesTheExactNameFirstThenOneThatContainsIt) {
  std::vector<proficiencies::WeaponProficiency> catalogue = {
      Weapon("Composite Long Bow", 1), Weapon("Long Bow", 1), Weapon("Two-Handed Sword    ", 1),
      Weapon("Sword, Bastard (2-hd)", 1)};
  std::uint8_t spent = 0;
  MatchWeaponProficiencies(
      catalogue,
      {{"Long Bow", 2}, {"Two-Handed Sword", 1}, {"Sword, Bastard", 1}, {"Sling", 1}, {"", 1}},
      false, spent);
  EXPECT_EQ(catalogue[0].slotsSpent, 0);
  EXPECT_EQ(catalogue[1].slotsSpent, 2);
  EXPECT_EQ(catalogue[2].slotsSpent, 1);  // the file's name with its trailing blanks
  EXPECT_EQ(catalogue[3].slotsSpent, 1);  // the sheet's column cut the name
  EXPECT_EQ(spent, 4);
}

TEST(MatchWeaponProficiencies, ASecondWeaponClassCountsOnlyTheSlotsAboveTheCost) {
  std::vector<proficiencies::WeaponProficiency> catalogue = {Weapon("Long Sword", 1),
                                                             Weapon("Dagger", 1)};
  std::uint8_t spent = 0;
  MatchWeaponProficiencies(catalogue, {{"Long Sword", 3}, {"Dagger", 1}}, true, spent);
  EXPECT_EQ(catalogue[0].slotsSpent, 3);
  EXPECT_EQ(spent, 2);
}

}  // namespace
}  // namespace loading
