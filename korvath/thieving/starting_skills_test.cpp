/*
 * Checks the points to spend and the starting skills on characters built in memory, without the
 * shipped data. The helpers give each class and race fixed numbers, so the expected rows can be
 * worked out by hand as highest base, plus race, plus Dexterity. The cases then vary what decides
 * whether those adjustments apply: the mode, the points, a Kender race and a missing race.
 */
#include "korvath/thieving/starting_skills.h"

#include <gtest/gtest.h>

namespace thieving {
namespace {

using classes::ClassEntry;

// The defaults give a new thief 60 points at level 1 and 30 for each level after it.
ClassEntry ThiefClass(std::uint8_t level, std::uint8_t previousLevel = 0, std::uint8_t points = 60,
                      std::uint8_t perLevel = 30) {
  ClassEntry entry;
  entry.name = "Thief";
  entry.level = level;
  entry.previousLevel = previousLevel;
  entry.thievingPoints = points;
  entry.thievingPointsPerLevel = perLevel;
  entry.thievingBase = {15, 10, 5, 10, 5, 15, 60, 0};
  return entry;
}

// Sets no points and no base skills, so this class adds nothing to the points and its bases count
// as 0.
ClassEntry Fighter(std::uint8_t level, std::uint8_t previousLevel = 0) {
  ClassEntry entry;
  entry.name = "Fighter";
  entry.level = level;
  entry.previousLevel = previousLevel;
  return entry;
}

// The race gets the same adjustments whatever its name; the name matters only to the Kender check.
character::Character Character(std::vector<ClassEntry> classes, const std::string& race,
                               int dexterity) {
  character::Character character;
  character.classes = std::move(classes);
  races::RaceEntry& entry = character.race.emplace();
  entry.name = race;
  entry.thievingAdjustment = {5, -5, 0, 5, 5, 0, -10, 0};
  character.attributes[attributes::kDexterity].score = static_cast<std::int16_t>(dexterity);
  return character;
}

TEST(ThievingPoints, NewAndRaisedCharacters) {
  struct Case {
    const char* what;
    std::vector<ClassEntry> classes;
    int points;
  };
  // A new thief at level 3 has 3 * 30 = 90, then 60 + 90 - 30 = 120, since the starting points
  // already cover level 1. Raised from 3 to 5 he gets only 2 * 30 = 60. The mixed cases run in
  // both orders because the total is carried from class to class, and a class without points must
  // leave it as it is.
  const Case cases[] = {
      {"new thief at level 1", {ThiefClass(1)}, 60},
      {"new thief at level 3", {ThiefClass(3)}, 120},
      {"raised from level 3 to 5", {ThiefClass(5, 3)}, 60},
      {"raised without a level gained", {ThiefClass(3, 3)}, 0},
      {"new fighter/thief", {Fighter(3), ThiefClass(3)}, 120},
      {"new thief/fighter", {ThiefClass(3), Fighter(3)}, 120},
      {"raised thief/fighter: the thief's new levels", {ThiefClass(4, 2), Fighter(5, 2)}, 60},
      {"a class without points", {Fighter(9)}, 0},
      {"no class", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ThievingPoints(c.classes), c.points) << c.what;
}

TEST(IsKender, TheRaceNameBeginsWithKender) {
  std::optional<races::RaceEntry> race;
  EXPECT_FALSE(IsKender(race));
  race.emplace().name = "Kender";
  EXPECT_TRUE(IsKender(race));
  race->name = "Kender (Afflicted)";
  EXPECT_TRUE(IsKender(race));
  // The comparison is case-sensitive and looks only at the start of the name, so this one and
  // "Half-Kender" both fail.
  race->name = "kender";
  EXPECT_FALSE(IsKender(race));
  race->name = "Half-Kender";
  EXPECT_FALSE(IsKender(race));
}

TEST(StartingThievingSkills, ANewThiefGetsItsBaseRaceAndDexterityAdjustments) {
  const auto start = StartingThievingSkills(Character({ThiefClass(1)}, "Halfling", 17), 'P');
  // Base 15 10 5 10 5 15 60 0, race +5 -5 0 +5 +5 0 -10 0, Dexterity 17 +5 +10 0 +5 +5.
  EXPECT_EQ(start.skills, (ThievingSkills{25, 15, 5, 20, 15, 15, 50, 0}));
  // 60 + 1 * 30 - 30; being above 0, it is also what lets the race adjustments in.
  EXPECT_EQ(start.points, 60);
}

TEST(StartingThievingSkills, TheHighestBaseOverTheClasses) {
  ClassEntry bard = ThiefClass(1, 0, 20, 15);
  bard.thievingBase = {10, 5, 20, 5, 0, 20, 50, 5};
  const auto start = StartingThievingSkills(Character({bard, ThiefClass(1)}, "Human", 13), 'D');
  // The highest bases are 15 10 20 10 5 20 60 5, taken skill by skill from both classes. The race
  // then adds +5 -5 0 +5 +5 0 -10 0, and a Dexterity of 13 adds nothing.
  EXPECT_EQ(start.skills, (ThievingSkills{20, 5, 20, 15, 10, 20, 50, 5}));
}

TEST(StartingThievingSkills, AKenderWithoutPointsGetsTheSpecialAndDexterityOnly) {
  auto character = Character({Fighter(3)}, "Kender", 18);
  // Below every Kender value, so the special stands, its -5 included; the fighter's usual 0 would
  // lift that to 0.
  character.classes[0].thievingBase.fill(-10);
  const auto start = StartingThievingSkills(character, 'P');
  // The special 5 5 5 5 5 5 40 -5 plus +10 +15 +5 +10 +10 for Dexterity 18. The race's -10 on the
  // seventh skill is absent because there are no points.
  EXPECT_EQ(start.skills, (ThievingSkills{15, 20, 10, 15, 15, 5, 40, -5}));
  EXPECT_EQ(start.points, 0);
}

TEST(StartingThievingSkills, AClassBaseOfZeroLiftsTheKendersReadLanguages) {
  const auto start = StartingThievingSkills(Character({Fighter(3)}, "Kender", 13), 'P');
  EXPECT_EQ(start.skills, (ThievingSkills{5, 5, 5, 5, 5, 5, 40, 0}));
}

TEST(StartingThievingSkills, AKenderThiefTakesTheHigherOfSpecialAndBase) {
  const auto start = StartingThievingSkills(Character({ThiefClass(1)}, "Kender", 13), 'P');
  // max(5 5 5 5 5 5 40 -5, base) plus the race adjustment.
  EXPECT_EQ(start.skills, (ThievingSkills{20, 5, 5, 15, 10, 15, 50, 0}));
}

TEST(StartingThievingSkills, NoPointsAndNoKenderMeansNoAdjustments) {
  const auto start = StartingThievingSkills(Character({Fighter(5)}, "Human", 20), 'D');
  // With 0 points and no Kender, neither the race entry nor the Dexterity of 20 is applied.
  EXPECT_EQ(start.skills, ThievingSkills{});
  EXPECT_EQ(start.points, 0);
}

TEST(StartingThievingSkills, ARaisedCharacterGetsNoAdjustmentsAgain) {
  auto character = Character({ThiefClass(5, 3)}, "Kender", 18);
  character.classes[0].thievingBase = {45, 40, 35, 50, 40, 30, 80, 20};  // as read from the file
  // In modes 'P' and 'D' this Kender would get the Dexterity added, and the race too. In mode 'R'
  // the skills stay as loaded, while the points for the two new levels, 2 * 30, are still given.
  const auto start = StartingThievingSkills(character, 'R');
  EXPECT_EQ(start.skills, (ThievingSkills{45, 40, 35, 50, 40, 30, 80, 20}));
  EXPECT_EQ(start.points, 60);
}

TEST(StartingThievingSkills, ARaisedCharacterKeepsNegativeSkills) {
  const struct {
    const char* race;
    ThievingSkills loaded;
  } cases[] = {
      {"Dwarf", {10, 25, 15, 0, 0, 0, 50, -5}},     // Read Languages -5, and no points
      {"Half-Elf", {20, 5, 5, -5, 10, 15, 60, 0}},  // Move Silently -5
      {"Kender", {5, 5, 5, 5, 5, 5, 40, -10}},      // below the kender's special
  };
  for (const auto& c : cases) {
    // One first class without points and one with 60, to show that the points make no difference
    // in mode 'R'.
    for (const classes::ClassEntry& loadedClass : {Fighter(4), ThiefClass(5, 3)}) {
      auto character = Character({loadedClass, Fighter(2)}, c.race, 9);
      // Every class must carry the loaded skills: the highest value wins, so a second class left
      // at 0 would lift a -5 to 0.
      for (classes::ClassEntry& entry : character.classes) entry.thievingBase = c.loaded;
      EXPECT_EQ(StartingThievingSkills(character, 'R').skills, c.loaded) << c.race;
    }
  }
}

TEST(StartingThievingSkills, WithoutARaceOnlyTheDexterityIsAdded) {
  auto character = Character({ThiefClass(1)}, "Human", 9);
  character.race.reset();
  const auto start = StartingThievingSkills(character, 'P');
  // The base 15 10 5 10 5 less 15 10 10 20 10 for Dexterity 9. Skills may fall below 0, and the
  // last three have no Dexterity adjustment.
  EXPECT_EQ(start.skills, (ThievingSkills{0, 0, -5, -10, -5, 15, 60, 0}));
}

}  // namespace
}  // namespace thieving
