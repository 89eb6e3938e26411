/*
 * Tests that THAC0 and saving throws take the lowest value over the classes, each read at its own
 * level, and start from 20 whatever the character held before. The helpers build classes with
 * known tables, and single rows are then overwritten to show which one is read.
 */
#include "korvath/derivation/combat_values.h"

#include <gtest/gtest.h>

namespace derivation {
namespace {

using classes::ClassEntry;
using Saves = std::array<std::int8_t, 5>;

// A class whose THAC0 falls one a level from `thac0AtLevel1` and whose saves are `saves`
// at every level.
ClassEntry CombatClass(std::uint8_t level, int thac0AtLevel1, Saves saves) {
  ClassEntry entry;
  entry.level = level;
  for (int i = 0; i < classes::kLevels; ++i) {
    // Index i holds level i + 1, so a start of 20 gives 16 at level 5.
    entry.thac0ByLevel[i] = static_cast<std::int8_t>(thac0AtLevel1 - i);
    entry.savingThrowsByLevel[i] = saves;
  }
  return entry;
}

character::Character WithClasses(std::vector<ClassEntry> classes) {
  character::Character character;
  character.classes = std::move(classes);
  return character;
}

TEST(SetThac0, TakesTheLowestClassValueAtEachClassesOwnLevel) {
  auto character = WithClasses({CombatClass(5, 20, {}), CombatClass(3, 19, {})});
  SetThac0(character);
  EXPECT_EQ(character.thac0, 16);  // 20 - 4 at level 5 beats 19 - 2 at level 3
  // At level 9 the second class reads 19 - 8 = 11, which now beats the 16 of the first.
  character.classes[1].level = 9;
  SetThac0(character);
  EXPECT_EQ(character.thac0, 11);
}

TEST(SetThac0, NeverRisesAbove20) {
  auto character = WithClasses({CombatClass(1, 25, {})});
  // The leftover 3 would win the minimum if the function did not reset to 20 first.
  character.thac0 = 3;
  SetThac0(character);
  EXPECT_EQ(character.thac0, 20);
}

TEST(SetThac0, ALevelTheFileLeavesOutReadsAsZero) {
  auto character = WithClasses({CombatClass(4, 20, {})});
  // Index 3 is the row of level 4; its 0 is compared like any other value.
  character.classes[0].thac0ByLevel[3] = 0;
  SetThac0(character);
  EXPECT_EQ(character.thac0, 0);
}

TEST(SetThac0, AClassAtLevelZeroHasNoRow) {
  auto character = WithClasses({CombatClass(0, 15, {}), CombatClass(2, 20, {})});
  SetThac0(character);
  EXPECT_EQ(character.thac0, 19);
}

TEST(SetSavingThrows, TakesTheLowestOfEachSaveOverTheClasses) {
  auto character = WithClasses(
      {CombatClass(2, 20, {14, 16, 15, 17, 17}), CombatClass(2, 20, {13, 14, 12, 16, 15})});
  // Only the 10 and the 9 of this third class are lower than what the others offer.
  character.classes.push_back(CombatClass(1, 20, {10, 22, 21, 23, 9}));
  SetSavingThrows(character);
  EXPECT_EQ(character.savingThrows, (Saves{10, 14, 12, 16, 9}));
}

TEST(SetSavingThrows, StartEachAt20AndUseTheClassesLevel) {
  auto character = WithClasses({CombatClass(3, 20, {21, 22, 23, 24, 25})});
  // Index 2 is the row of level 3, and its 30 loses to the starting 20.
  character.classes[0].savingThrowsByLevel[2] = {12, 20, 30, 11, 19};
  character.savingThrows = {1, 1, 1, 1, 1};
  SetSavingThrows(character);
  EXPECT_EQ(character.savingThrows, (Saves{12, 20, 20, 11, 19}));
  character.classes.clear();
  SetSavingThrows(character);
  EXPECT_EQ(character.savingThrows, (Saves{20, 20, 20, 20, 20}));
}

}  // namespace
}  // namespace derivation
