// The starting thieving skills and points a player checks against the rule book, from the
// shipped data set: the classes' base scores and points, the races' adjustments and the
// Dexterity table.

#include <gtest/gtest.h>

#include <string>

#include "korvath/character/shipped_catalogue_fixture.h"
#include "korvath/thieving/starting_skills.h"

namespace thieving {
namespace {

struct ThievingFact {
  const char* race;
  const char* world;
  const char* className;
  int level, dexterity;
  ThievingSkills skills;  // PP, OL, F/RT, MS, HS, DN, CW, RL
  int points;
};

TEST(PublishedThieving, StartingSkillsAndPoints) {
  const ThievingFact facts[] = {
      {"Human", "MK", "Thief", 1, 14, {15, 10, 5, 10, 5, 15, 60, 0}, 60},
      {"Human", "MK", "Thief", 3, 14, {15, 10, 5, 10, 5, 15, 60, 0}, 120},
      {"Human", "MK", "Thief", 1, 18, {25, 25, 10, 20, 15, 15, 60, 0}, 60},
      {"Dwarf", "MK", "Thief", 1, 14, {15, 20, 20, 10, 5, 15, 50, -5}, 60},
      {"Elf", "MK", "Thief", 1, 14, {20, 5, 5, 15, 15, 20, 60, 0}, 60},
      {"Gnome", "MK", "Thief", 1, 14, {15, 15, 15, 15, 10, 25, 45, 0}, 60},
      {"Halfling", "MK", "Thief", 1, 14, {20, 15, 10, 20, 20, 20, 45, -5}, 60},
      {"Human", "MK", "Bard", 1, 14, {10, 0, 0, 0, 0, 20, 50, 5}, 20},
      {"Half-Dwarf", "DS", "Thief", 1, 14, {15, 5, 5, 15, 5, 15, 65, -5}, 60},
      // The desert bard: the thief's base scores, no points until his second level.
      {"Human", "DS", "Bard", 1, 14, {15, 10, 5, 10, 5, 15, 60, 0}, 0},
      {"Human", "DS", "Bard", 2, 14, {15, 10, 5, 10, 5, 15, 60, 0}, 20},
      {"Human", "DS", "Bard", 5, 14, {15, 10, 5, 10, 5, 15, 60, 0}, 80},
  };
  for (const ThievingFact& fact : facts) {
    auto character = testing_support::ShippedCharacter(fact.race, fact.world, {fact.className},
                                                       static_cast<std::uint8_t>(fact.level));
    character.attributes[attributes::kDexterity].score = static_cast<std::int16_t>(fact.dexterity);
    const StartingSkills start = StartingThievingSkills(character, 'D');
    const std::string label = std::string(fact.race) + " in " + fact.world + ", " + fact.className +
                              " " + std::to_string(fact.level);
    EXPECT_EQ(start.skills, fact.skills) << label;
    EXPECT_EQ(start.points, fact.points) << label;
  }
}

}  // namespace
}  // namespace thieving
