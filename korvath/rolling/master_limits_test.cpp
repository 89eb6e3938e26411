/*
 * Checks the panel's ranges and the holding of scores within limits, using a made-up Gnome and
 * classes that have nothing but minima. The same class minimum gives different results in the two
 * functions, because only the applied limits take the race's adjustment into account.
 */
#include "korvath/rolling/master_limits.h"

#include <gtest/gtest.h>

namespace attributes {
namespace {

races::RaceEntry Gnome() {
  races::RaceEntry race;
  race.name = "Gnome";
  race.attributeMinimum = {6, 3, 8, 6, 3, 3};
  race.attributeMaximum = {18, 18, 18, 18, 18, 18};
  race.attributeAdjustment = {0, 0, 0, 1, -1, 0};
  return race;
}

classes::ClassEntry WithMinima(std::array<std::int8_t, 6> minima) {
  classes::ClassEntry entry;
  entry.attributeMinimum = minima;
  return entry;
}

// Every attribute starts with the range 3 to 18 and no exceptional Strength, so a changed limit
// shows up in the comparisons.
Attributes Scores(std::array<int, kAttributeCount> scores) {
  Attributes attributes{};
  for (int a = 0; a < kAttributeCount; ++a) {
    attributes[a] = {static_cast<std::int16_t>(scores[a]), 3, 18, 0};
  }
  return attributes;
}

TEST(MasterLimitsTest, PanelShowsTheRaceRangeRaisedToTheHighestClassMinimum) {
  const ScoreRanges ranges =
      PanelRanges(Gnome(), {WithMinima({9, 0, 0, 9, 0, 0}), WithMinima({5, 12, 0, 0, 0, 0})});
  EXPECT_EQ(ranges[kStrength], (ScoreRange{9, 18}));
  EXPECT_EQ(ranges[kDexterity], (ScoreRange{12, 18}));
  EXPECT_EQ(ranges[kConstitution], (ScoreRange{8, 18}));
  EXPECT_EQ(ranges[kIntelligence], (ScoreRange{9, 18}));  // before the race's +1
}

TEST(MasterLimitsTest, DungeonMasterScoresAreHeldWithinRaceAndClasses) {
  races::RaceEntry gnome = Gnome();
  // Lowered so that the Charisma of 18 below has a maximum to exceed.
  gnome.attributeMaximum[kCharisma] = 16;
  // Strength 5 rises to the race's 6, Dexterity 17 stays, and Intelligence 7 and Wisdom 9 rise to
  // what the class needs.
  Attributes attributes = Scores({5, 17, 12, 7, 9, 18});
  const std::vector<classes::ClassEntry> classes{WithMinima({0, 0, 0, 9, 12, 0})};
  ApplyMasterLimits(attributes, gnome, classes, 'D');
  EXPECT_EQ(attributes[kStrength], (AttributeValue{6, 6, 18, 0}));
  EXPECT_EQ(attributes[kDexterity], (AttributeValue{17, 3, 18, 0}));
  EXPECT_EQ(attributes[kIntelligence], (AttributeValue{8, 8, 18, 0}));  // 9 less the +1
  EXPECT_EQ(attributes[kWisdom], (AttributeValue{13, 13, 18, 0}));      // 12 less the -1
  EXPECT_EQ(attributes[kCharisma], (AttributeValue{16, 3, 16, 0}));
}

TEST(MasterLimitsTest, OnlyInDungeonMasterMode) {
  // Strength 1 and Charisma 19 lie outside the Gnome's ranges, so any limiting in mode 'P' would
  // change them.
  Attributes attributes = Scores({1, 2, 3, 4, 5, 19});
  const Attributes before = attributes;
  ApplyMasterLimits(attributes, Gnome(), {}, 'P');
  EXPECT_EQ(attributes, before);
}

}  // namespace
}  // namespace attributes
