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
  MatchWeaponProficiencies(
      catalogue,
      {{"Long Bow", 2}, {"Two-Handed Sword", 1}, {"Sword, Bastard", 1}, {"Sling", 1}, {"", 1}});
  EXPECT_EQ(catalogue[0].slotsSpent, 0);
  EXPECT_EQ(catalogue[1].slotsSpent, 2);
  EXPECT_EQ(catalogue[2].slotsSpent, 1);  // the file's name with its trailing blanks
  EXPECT_EQ(catalogue[3].slotsSpent, 1);  // the sheet's column cut the name
}

proficiencies::WeaponGroup Group(const std::string& name, std::vector<std::string> members) {
  return {name, std::move(members)};
}

// The members of a taken group count as taken; one the sheet listed as specialised keeps its
// slots, and the group pays its cost. A member stands for the first weapon it begins
// ("Polearm, Glaive" is not also "Polearm, Glaive-Guisarme").
TEST(CoverGroupMembers, MarksTheMembersOfTakenGroups) {
  std::vector<proficiencies::WeaponProficiency> catalogue = {
      Weapon("Bows (group)", 2),    Weapon("Bow, Long", 1),
      Weapon("Bow, Short", 1),      Weapon("Polearms (group)", 2),
      Weapon("Polearm, Glaive", 1), Weapon("Polearm, Glaive-Guisarme", 1),
      Weapon("Axes (group)", 2),    Weapon("Axe, Hand", 1)};
  catalogue[0].slotsSpent = 2;  // the bows
  catalogue[2].slotsSpent = 3;  // a short bow specialised beside them
  catalogue[3].slotsSpent = 2;  // the polearms
  const std::vector<proficiencies::WeaponGroup> groups = {
      Group("Bows", {"Bow, Long", "Bow, Short"}), Group("Polearms", {"Polearm, Glaive"}),
      Group("Axes", {"Axe, Hand"})};
  CoverGroupMembers(catalogue, groups, {});
  EXPECT_EQ(catalogue[1].slotsSpent, 1);
  EXPECT_EQ(catalogue[1].groupCover, 1);
  EXPECT_EQ(catalogue[2].slotsSpent, 3);
  EXPECT_EQ(catalogue[2].groupCover, 1);
  EXPECT_EQ(catalogue[4].slotsSpent, 1);
  EXPECT_EQ(catalogue[5].slotsSpent, 0);
  EXPECT_EQ(catalogue[5].groupCover, 0);
  EXPECT_EQ(catalogue[7].slotsSpent, 0);  // the axes are not taken
  // The two groups and the short bow's specialisation; its cost is the group's.
  EXPECT_EQ(proficiencies::WeaponSlotsSpent(catalogue, {}), 2 + 2 + 2);
}

// A second-weapon class's members hold their extra cost too; a single weapon its price.
TEST(MatchProficiencies, ASecondWeaponClassCountsEverySlotItSpent) {
  classes::ClassEntry ranger;
  ranger.name = "Ranger";
  ranger.secondWeaponLetter = 'Y';
  std::vector<proficiencies::WeaponProficiency> weapons = {
      Weapon("Bows (group)", 2), Weapon("Bow, Long", 1), Weapon("Dagger", 1)};
  weapons[1].extraCost = 2;
  weapons[2].extraCost = 2;
  std::vector<proficiencies::NonweaponProficiency> nonweapons;
  const Placeholders read = {"Human", {{"Ranger", 4}}, {{"Bows (group)", 2}, {"Dagger", 3}}, {}};
  std::uint8_t nonweaponSpent = 0, weaponSpent = 0;
  MatchProficiencies({ranger}, {Group("Bows", {"Bow, Long"})}, read, nonweapons, weapons,
                     nonweaponSpent, weaponSpent);
  EXPECT_EQ(weapons[1].slotsSpent, 3);
  EXPECT_EQ(weaponSpent, 2 + 3);
}

// A ranger's saved sheet read back: the specialised sword, the bows and the dagger, the
// repeated skill, and the slots they took.
TEST(MatchProficiencies, MarksEveryProficiencyOfARangerWithTheSlotsItSpent) {
  classes::ClassEntry ranger;
  ranger.name = "Ranger";
  std::vector<proficiencies::NonweaponProficiency> nonweapons = {
      Nonweapon("Blacksmithing", "Str +0", 1), Nonweapon("Tracking", "Wis +0", 2),
      Nonweapon("Swimming", "Str +0", 1)};
  std::vector<proficiencies::WeaponProficiency> weapons = {
      Weapon("Bows (group)", 2), Weapon("Bow, Long", 1), Weapon("Dagger", 1),
      Weapon("Sword, Long", 1)};
  const Placeholders read = {"Human",
                             {{"Ranger", 4}},
                             {{"Sword, Long", 2}, {"Bows (group)", 2}, {"Dagger", 1}},
                             {{"Blacksmithing Str +2", 3}, {"Tracking Wis +0", 2}}};
  std::uint8_t nonweaponSpent = 0, weaponSpent = 0;
  MatchProficiencies({ranger}, {Group("Bows", {"Bow, Long"})}, read, nonweapons, weapons,
                     nonweaponSpent, weaponSpent);
  EXPECT_EQ(nonweaponSpent, 5);
  EXPECT_EQ(weaponSpent, 5);
  EXPECT_EQ(nonweapons[0].timesTaken, 3);
  EXPECT_EQ(nonweapons[2].slotsSpent, 0);
  const std::vector<int> slots = {weapons[0].slotsSpent, weapons[1].slotsSpent,
                                  weapons[2].slotsSpent, weapons[3].slotsSpent};
  EXPECT_EQ(slots, (std::vector<int>{2, 1, 1, 2}));
  EXPECT_EQ(weapons[1].groupCover, 1);
}

}  // namespace
}  // namespace loading
