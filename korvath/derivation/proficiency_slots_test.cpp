#include "korvath/derivation/proficiency_slots.h"

#include <gtest/gtest.h>

namespace derivation {
namespace {

using classes::ClassEntry;

TEST(IntelligenceBonusSlots, FollowsTheTableAtEveryBoundary) {
  const std::pair<int, int> cases[] = {
      {0, 0},  {1, 0},   {2, 1},   {8, 1},   {9, 2},   {11, 2}, {12, 3},
      {13, 3}, {14, 4},  {15, 4},  {16, 5},  {17, 6},  {18, 7}, {19, 8},
      {20, 9}, {21, 10}, {22, 11}, {23, 12}, {24, 15}, {25, 0}, {-3, 0},
  };
  for (const auto& [intelligence, bonus] : cases) {
    EXPECT_EQ(IntelligenceBonusSlots(intelligence), bonus) << "Intelligence " << intelligence;
  }
}

TEST(SlotsAtLevel, AddsOneSlotPerSlotLevels) {
  EXPECT_EQ(SlotsAtLevel(1, 4, 3), 4);
  EXPECT_EQ(SlotsAtLevel(2, 4, 3), 4);
  EXPECT_EQ(SlotsAtLevel(3, 4, 3), 5);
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

TEST(SetProficiencySlots, TakesTheHighestClassAndAddsTheIntelligenceBonusToNonweapon) {
  character::Character character;
  character.classes = {SlotClass(6, 4, 3, 3, 3), SlotClass(6, 1, 6, 4, 3)};
  character.attributes[attributes::kIntelligence].score = 9;
  SetProficiencySlots(character);
  EXPECT_EQ(character.weaponSlotsLeft, 6);         // 6 / 3 + 4 beats 6 / 6 + 1
  EXPECT_EQ(character.nonweaponSlotsLeft, 6 + 2);  // 6 / 3 + 4, plus 2 for Intelligence 9
}

TEST(SetProficiencySlots, AClassWithoutSlotLevelsGetsItsInitialSlots) {
  character::Character character;
  character.classes = {SlotClass(10, 3, 0, 2, 0)};
  character.attributes[attributes::kIntelligence].score = 1;
  SetProficiencySlots(character);
  EXPECT_EQ(character.weaponSlotsLeft, 3);
  EXPECT_EQ(character.nonweaponSlotsLeft, 2);
}

TEST(SetProficiencySlots, WithoutClassesOnlyTheIntelligenceBonusRemains) {
  character::Character character;
  character.weaponSlotsLeft = 9;
  character.attributes[attributes::kIntelligence].score = 24;
  SetProficiencySlots(character);
  EXPECT_EQ(character.weaponSlotsLeft, 0);
  EXPECT_EQ(character.nonweaponSlotsLeft, 15);
}

TEST(SetProficiencySlots, SlotsBeyondWhatTheRecordHoldsStopAt255) {
  character::Character character;
  character.classes = {SlotClass(20, 250, 1, 250, 1)};
  character.attributes[attributes::kIntelligence].score = 24;
  SetProficiencySlots(character);
  EXPECT_EQ(character.weaponSlotsLeft, 255);
  EXPECT_EQ(character.nonweaponSlotsLeft, 255);
}

}  // namespace
}  // namespace derivation
