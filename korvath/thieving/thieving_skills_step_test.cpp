/*
 * Drives SetThievingSkills with queued key presses and checks the stored skills and the screen
 * left behind. The Thief helper builds a halfling with Dexterity 18, and the tests adjust it
 * before the call. Where there are points, the queue must hold the Esc that ends the screen, plus
 * a 'y' if some stay unspent; where there are none, it stays empty.
 */
#include "korvath/thieving/thieving_skills_step.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/thieving/thieving_skills.h"

namespace thieving {
namespace {

using testing_support::Harness;
namespace keys = screen::keys;

character::Character Thief(std::uint8_t level, std::uint8_t previousLevel) {
  character::Character character;
  classes::ClassEntry& thief = character.classes.emplace_back();
  thief.name = "Thief";
  thief.level = level;
  thief.previousLevel = previousLevel;
  thief.thievingPoints = 60;
  thief.thievingPointsPerLevel = 30;
  thief.thievingBase = {15, 10, 5, 10, 5, 15, 60, 0};
  races::RaceEntry& race = character.race.emplace();
  race.name = "Halfling";
  race.thievingAdjustment = {5, 5, 5, 10, 15, 5, -15, -5};
  character.attributes[attributes::kDexterity].score = 18;
  return character;
}

TEST(SetThievingSkills, ANewThiefSpendsItsPointsOnTheAdjustedSkills) {
  Harness h;
  auto character = Thief(1, 0);
  // The 3 + 6 + 3 Enters spend 15 + 30 + 15 = 60 points, so the closing Esc needs no answer. Six
  // is also the most Open Locks can take: 30 + 60 / 2 = 60.
  h.keys.Press(keys::kEnter, 3).Press(keys::kDown).Press(keys::kEnter, 6);
  h.keys.Press(keys::kDown).Press(keys::kEnter, 3).Press(keys::kEsc);
  SetThievingSkills(h.context(), character, 95, 'P');
  // Base + race + Dexterity 18: 30 30 15 30 30 20 45 -5; then 15, 30 and 15 points spent.
  EXPECT_EQ(character.thievingSkills, (ThievingSkills{45, 60, 30, 30, 30, 20, 45, -5}));
  EXPECT_EQ(h.Text(29, 4, 23), "Points left       :   0");
}

TEST(SetThievingSkills, ARaisedThiefSpendsTheNewLevelsPointsOnItsSkillsAsRead) {
  Harness h;
  // Going from level 3 to 5 gives 2 x 30 = 60 points; two Enters raise Read Languages from 10 to
  // 20 and leave 50, so Esc is followed by 'y'.
  auto character = Thief(5, 3);
  character.classes[0].thievingBase = {50, 40, 30, 45, 40, 20, 85, 10};
  h.keys.Press(keys::kDown, 7).Press(keys::kEnter, 2).Press({keys::kEsc, 'y'});
  SetThievingSkills(h.context(), character, 95, 'R');
  EXPECT_EQ(h.Text(29, 4, 23), "Points left       :  50");
  EXPECT_EQ(character.thievingSkills, (ThievingSkills{50, 40, 30, 45, 40, 20, 85, 20}));
}

TEST(SetThievingSkills, NoPointsMeansNoScreen) {
  Harness h;
  auto character = Thief(3, 3);
  character.race->name = "Kender";
  // A value that differs from each expected one, so the check proves the skills are stored even
  // when no screen runs.
  character.thievingSkills.fill(99);
  SetThievingSkills(h.context(), character, 95, 'R');  // no keys: a screen would run out
  EXPECT_EQ(character.thievingSkills, (ThievingSkills{15, 10, 5, 10, 5, 15, 60, 0}));
  EXPECT_EQ(h.Text(29, 4, 11), std::string(11, ' '));
}

TEST(SetThievingSkills, AKenderWithoutPointsGetsItsSkillsWithoutAScreen) {
  Harness h;
  auto character = Thief(3, 0);
  character.classes[0].thievingPoints = 0;
  character.classes[0].thievingPointsPerLevel = 0;
  character.classes[0].thievingBase = {};
  // Dexterity 18 adds 10 15 5 10 10 0 0 0, as the first test shows, so the kender's own share of
  // the result is 5 5 5 5 5 5 40 0.
  character.race->name = "Kender";
  SetThievingSkills(h.context(), character, 95, 'P');  // no keys: a screen would run out
  // The kender skills plus Dexterity 18, without the race's adjustments.
  EXPECT_EQ(character.thievingSkills, (ThievingSkills{15, 20, 10, 15, 15, 5, 40, 0}));
  EXPECT_EQ(h.keys.reads(), 0u);
}

}  // namespace
}  // namespace thieving
