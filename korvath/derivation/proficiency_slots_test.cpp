/*
 * Checks the slot rules from the inside out: first the Intelligence table, then the count of a
 * single class, then the whole step on a character. SlotClass builds classes with just the fields
 * that step reads, so the expected numbers can be worked out from the arguments.
 */
#include "korvath/derivation/proficiency_slots.h"

#include <gtest/gtest.h>

namespace derivation {
namespace {

using classes::ClassEntry;

TEST(IntelligenceBonusSlots, FollowsTheTableAtEveryBoundary) {
  // Both ends of each band are tried, and scores on either side of the table, where the bonus must
  // be 0.
  const std::pair<int, int> cases[] = {
      {0, 0},   {1, 0},   {2, 1},   {8, 1},   {9, 2},  {11, 2}, {12, 3}, {13, 3},
      {14, 4},  {15, 4},  {16, 5},  {17, 6},  {18, 7}, {19, 8}, {20, 9}, {21, 10},
      {22, 11}, {23, 12}, {24, 15}, {25, 20}, {-3, 0}, {26, 0},
  };
  for (const auto& [intelligence, bonus] : cases) {
    EXPECT_EQ(IntelligenceBonusSlots(intelligence), bonus) << "Intelligence " << intelligence;
  }
}

TEST(SlotsAtLevel, AddsOneSlotPerSlotLevels) {
  EXPECT_EQ(SlotsAtLevel(1, 4, 3), 4);
  EXPECT_EQ(SlotsAtLevel(2, 4, 3), 4);
  EXPECT_EQ(SlotsAtLevel(3, 4, 3), 5);
  // 20 / 3 is 6 whole slots, plus the 4 initial ones; the two levels left over add nothing.
  EXPECT_EQ(SlotsAtLevel(20, 4, 3), 10);
}

TEST(SlotsAtLevel, NoSlotLevelsKeepsTheInitialSlots) {
  EXPECT_EQ(SlotsAtLevel(20, 2, 0), 2);
  EXPECT_EQ(SlotsAtLevel(0, 0, 0), 0);
}

ClassEntry SlotClass(std::uint8_t level, std::uint8_t weapon, std::uint8_t weaponLevels,
                     std::uint8_t nonweapon, std::uint8_t nonweaponLevels) {
  ClassEntry entry;
  entry.level = level;
  entry.weaponSlots = weapon;
  entry.weaponSlotLevels = weaponLevels;
  entry.nonweaponSlots = nonweapon;
  entry.nonweaponSlotLevels = nonweaponLevels;
  return entry;
}

struct SlotsCase {
  const char* what;
  std::vector<ClassEntry> classes;
  int intelligence;
  int weapon, nonweapon;
};

TEST(SetProficiencySlots, TakesTheHighestClassAndAddsTheIntelligenceBonusToNonweapon) {
  // In the first row the weapon slots come from one class and the non-weapon slots from the other,
  // which shows that the two are chosen apart. In the last row the classes give 20 / 1 + 250 = 270
  // for both kinds, and the bonus of 15 makes the non-weapon count 285; both are held at 255.
  const SlotsCase cases[] = {
      // 6 / 3 + 4 beats 6 / 6 + 1; non-weapon 6 / 3 + 4, plus 2 for Intelligence 9.
      {"the highest class", {SlotClass(6, 4, 3, 3, 3), SlotClass(6, 1, 6, 4, 3)}, 9, 6, 6 + 2},
      {"a class without slot levels gets its initial slots", {SlotClass(10, 3, 0, 2, 0)}, 1, 3, 2},
      {"without classes only the Intelligence bonus remains", {}, 24, 0, 15},
      {"slots beyond what the record holds stop at 255",
       {SlotClass(20, 250, 1, 250, 1)},
       24,
       255,
       255},
  };
  for (const SlotsCase& c : cases) {
    character::Character character;
    character.classes = c.classes;
    character.weaponSlotsLeft = 9;  // what an earlier pass left is replaced
    character.nonweaponSlotsLeft = 9;
    character.attributes[attributes::kIntelligence].score =
        static_cast<std::int16_t>(c.intelligence);
    SetProficiencySlots(character);
    EXPECT_EQ(character.weaponSlotsLeft, c.weapon) << c.what;
    EXPECT_EQ(character.nonweaponSlotsLeft, c.nonweapon) << c.what;
  }
}

}  // namespace
}  // namespace derivation
