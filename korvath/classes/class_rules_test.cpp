/*
 * Checks the class filter and the raising of attribute minima against small hand-built classes and
 * races. The helpers build entries with just the fields the rules look at, and the tests compare
 * the offered names in order. Where two entries share a name, the hit die or the Strength minimum
 * tells which of them was kept.
 */
#include "korvath/classes/class_rules.h"

#include <gtest/gtest.h>

namespace classes {
namespace {

// Level and mythos start out set, so a test can see that ClassesOffered clears them.
ClassFileEntry Class(std::string name, std::string worlds = "", std::int8_t strengthMinimum = 0) {
  ClassFileEntry file;
  file.entry.name = std::move(name);
  file.entry.attributeMinimum[attributes::kStrength] = strengthMinimum;
  file.entry.level = 7;  // whatever the reading left is cleared
  file.entry.hasMythos = true;
  file.worlds = std::move(worlds);
  return file;
}

races::RaceEntry Race(std::vector<races::RaceClass> limits) {
  races::RaceEntry race;
  race.classLimits = std::move(limits);
  return race;
}

// The other attributes get 10, so only Strength decides in mode 'P'.
attributes::Attributes Strength(std::int16_t score) {
  attributes::Attributes attributes{};
  for (auto& attribute : attributes) attribute.score = 10;
  attributes[attributes::kStrength].score = score;
  return attributes;
}

std::vector<std::string> Names(const std::vector<ClassEntry>& classes) {
  std::vector<std::string> names;
  for (const ClassEntry& entry : classes) names.push_back(entry.name);
  return names;
}

// "Warrior Priest" matches both "Warrior" and its own row, and the later row's 5 wins over 12. The
// nameless row with limit 3 matches nothing, or "Wizard" would get a limit. "Warrio" fails because
// the race's name must be a prefix of the class's, not the other way round.
TEST(RaceLevelLimit, PrefixOfTheClassNameAndTheLastMatchCounts) {
  const auto race = Race({{"Warrior", 12}, {"", 3}, {"Priest", 9}, {"Warrior Priest", 5}});
  EXPECT_EQ(RaceLevelLimit(race, "Warrior"), 12);
  EXPECT_EQ(RaceLevelLimit(race, "Warriors of Light"), 12);
  EXPECT_EQ(RaceLevelLimit(race, "Warrior Priest"), 5);
  EXPECT_EQ(RaceLevelLimit(race, "Priestess"), 9);
  EXPECT_FALSE(RaceLevelLimit(race, "Wizard"));
  EXPECT_FALSE(RaceLevelLimit(race, "Warrio"));
}

// Wizard drops out because the race does not list it, Thief because its world list lacks AA.
// Strength 12 just meets the Paladin's minimum and 11 does not, while mode 'D' ignores the scores
// and offers Paladin even at 3.
TEST(ClassesOffered, RaceWorldAndScores) {
  const std::vector<ClassFileEntry> file = {Class("Warrior", "", 9), Class("Paladin", "AA", 12),
                                            Class("Wizard"), Class("Thief", "DS")};
  const auto race = Race({{"Warrior", 12}, {"Paladin", 8}, {"Thief", 20}});
  const auto offered = ClassesOffered(file, {"Alpha", "AA"}, race, 'P', Strength(12));
  EXPECT_EQ(Names(offered), (std::vector<std::string>{"Warrior", "Paladin"}));
  EXPECT_EQ(offered[0].levelLimit, 12);
  EXPECT_EQ(offered[1].levelLimit, 8);
  EXPECT_EQ(offered[0].level, 0);
  EXPECT_FALSE(offered[0].hasMythos);
  EXPECT_EQ(Names(ClassesOffered(file, {"Alpha", "AA"}, race, 'P', Strength(11))),
            (std::vector<std::string>{"Warrior"}));
  EXPECT_EQ(Names(ClassesOffered(file, {"Alpha", "AA"}, race, 'D', Strength(3))),
            (std::vector<std::string>{"Warrior", "Paladin"}));
}

// The variant has hit die 12 and the general entry keeps the default 0, so the hit die shows which
// one was offered. Mode 'D' is used where scores do not matter, which is why empty attributes will
// do.
TEST(ClassesOffered, AWorldVariantStandsBeforeTheGeneralEntry) {
  ClassFileEntry variant = Class("Warrior", "DS");
  variant.entry.hitDie = 12;
  const std::vector<ClassFileEntry> file = {variant, Class("Warrior")};
  const auto race = Race({{"Warrior", 20}});
  const auto inDs = ClassesOffered(file, {"Athas", "DS"}, race, 'D', {});
  ASSERT_EQ(inDs.size(), 1u);
  EXPECT_EQ(inDs[0].hitDie, 12);
  const auto elsewhere = ClassesOffered(file, {"Alpha", "AA"}, race, 'D', {});
  ASSERT_EQ(elsewhere.size(), 1u);
  EXPECT_EQ(elsewhere[0].hitDie, 0);
  // After the general entry a variant is no longer replaced: both are offered.
  const std::vector<ClassFileEntry> reversed = {Class("Warrior"), variant};
  EXPECT_EQ(ClassesOffered(reversed, {"Athas", "DS"}, race, 'D', {}).size(), 2u);
  // A second general entry of a name already kept is not.
  ClassFileEntry second = Class("Warrior");
  second.entry.hitDie = 8;
  const auto once = ClassesOffered({Class("Warrior"), second}, {"Alpha", "AA"}, race, 'D', {});
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0].hitDie, 0);
  // A variant the scores do not allow is not kept, so the general entry stands in for it.
  ClassFileEntry demanding = Class("Warrior", "DS", 15);
  const auto general =
      ClassesOffered({demanding, Class("Warrior")}, {"Athas", "DS"}, race, 'P', Strength(12));
  // The variant needs Strength 15 against a score of 12, so its name is never recorded. The
  // minimum of 0 shows that the general entry was taken.
  ASSERT_EQ(general.size(), 1u);
  EXPECT_EQ(general[0].attributeMinimum[attributes::kStrength], 0);
}

// The adjustment is subtracted from the need: 7 with +1 gives 6, and 9 with -1 gives 10. Dexterity
// needs only 6, so its existing minimum of 8 stands, and attributes without a need keep 3. Mode
// 'P' must leave all of them as they were.
TEST(SetClassAttributeMinima, DungeonMasterRaisesMinimaByClassNeedLessRaceAdjustment) {
  ClassEntry warrior, wizard;
  warrior.attributeMinimum = {9, 0, 7, 0, 0, 0};
  wizard.attributeMinimum = {0, 6, 0, 9, 0, 0};
  races::RaceEntry race;
  race.attributeAdjustment = {0, 0, 1, -1, 0, 0};
  for (char mode : {'D', 'P'}) {
    attributes::Attributes attributes{};
    for (auto& attribute : attributes) attribute.minimum = 3, attribute.maximum = 18;
    attributes[attributes::kDexterity].minimum = 8;
    SetClassAttributeMinima({warrior, wizard}, race, attributes, mode);
    const std::array<int, 6> expected =
        mode == 'D' ? std::array<int, 6>{9, 8, 6, 10, 3, 3} : std::array<int, 6>{3, 8, 3, 3, 3, 3};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(attributes[i].minimum, expected[i]) << mode << i;
      EXPECT_EQ(attributes[i].maximum, 18);
    }
  }
}

}  // namespace
}  // namespace classes
