/*
 * Checks the race rules on hand-built races and scores, with no screen or file involved. Scores
 * and Race build the inputs, and Names reduces a result to its race names, so each comparison
 * fixes the order of the races as well as the choice. The filter is tested by world and then by
 * mode, the adjustments on scores at the edge of the range, and the attribute ranges through a
 * table of world codes and modes.
 */
#include "korvath/races/race_rules.h"

#include <gtest/gtest.h>

namespace races {
namespace {

attributes::Attributes Scores(std::array<std::int16_t, 6> scores) {
  attributes::Attributes attributes{};
  for (int i = 0; i < 6; ++i) attributes[i].score = scores[i];
  return attributes;
}

// The limits are 3 to 18 for each attribute, so a test that lowers the Strength maximum knows that
// a refused race failed on Strength alone.
RaceFileEntry Race(std::string name, std::string worlds, std::int8_t strengthMaximum = 18,
                   std::int8_t strengthAdjustment = 0) {
  RaceFileEntry entry;
  entry.race.name = std::move(name);
  entry.race.attributeMinimum.fill(3);
  entry.race.attributeMaximum.fill(18);
  entry.race.attributeMaximum[attributes::kStrength] = strengthMaximum;
  entry.race.attributeAdjustment[attributes::kStrength] = strengthAdjustment;
  entry.worlds = std::move(worlds);
  return entry;
}

std::vector<std::string> Names(const std::vector<RaceEntry>& races) {
  std::vector<std::string> names;
  for (const RaceEntry& race : races) names.push_back(race.name);
  return names;
}

TEST(WorldAdmits, PlainSubstringAndEmptyListAdmitsNone) {
  EXPECT_TRUE(WorldAdmits("AA,DS", "DS"));
  // The code is sought as plain text, not as an item between commas: "XDSX" admits "DS", while the
  // blank in "D S" breaks the match.
  EXPECT_TRUE(WorldAdmits("XDSX", "DS"));
  EXPECT_FALSE(WorldAdmits("AA,D S", "DS"));
  EXPECT_FALSE(WorldAdmits("", "DS"));
}

TEST(RacesOffered, PlayerModeChecksUnadjustedScoresAgainstTheLimits) {
  const std::vector<RaceFileEntry> entries = {
      Race("Halfling", "AA", 17, -1), Race("Dwarf", "AA,DS"), Race("Elf", "DS"), Race("Gnome", "")};
  // Strength 18 is over the halfling's 17. His adjustment of -1 would bring it down to 17, yet he
  // is refused, because the limits are held against the scores before adjustment.
  const auto strong = Scores({18, 10, 10, 10, 10, 10});
  EXPECT_EQ(Names(RacesOffered(entries, {"Athas", "DS"}, 'P', strong)),
            (std::vector<std::string>{"Dwarf", "Elf"}));
  EXPECT_EQ(Names(RacesOffered(entries, {"Alpha", "AA"}, 'P', strong)),
            (std::vector<std::string>{"Dwarf"}));
  // A score equal to the maximum passes: 17 against 17 lets the halfling in.
  const auto weak = Scores({17, 10, 10, 10, 10, 10});
  EXPECT_EQ(Names(RacesOffered(entries, {"Alpha", "AA"}, 'P', weak)),
            (std::vector<std::string>{"Halfling", "Dwarf"}));
  // Below a minimum is refused as well.
  EXPECT_TRUE(RacesOffered(entries, {"Alpha", "AA"}, 'P', Scores({2, 10, 10, 10, 10, 10})).empty());
}

TEST(RacesOffered, OtherModesFilterByWorldOnly) {
  const std::vector<RaceFileEntry> entries = {Race("Halfling", "AA", 17), Race("Elf", "DS")};
  for (char mode : {'D', 'R'}) {
    // 25 and 1 lie outside the limits of 3 to 18, so the halfling's presence shows that these
    // modes don't look at the scores.
    EXPECT_EQ(Names(RacesOffered(entries, {"Alpha", "AA"}, mode, Scores({25, 1, 1, 1, 1, 1}))),
              (std::vector<std::string>{"Halfling"}));
  }
}

TEST(ApplyRacialAdjustments, AddsWithoutClamping) {
  RaceEntry race;
  // The results leave the usual range at both ends: 3 - 2 gives 1, and 18 + 3 gives 21.
  race.attributeAdjustment = {-2, 1, 0, 0, 0, 3};
  auto attributes = Scores({3, 18, 10, 10, 10, 18});
  ApplyRacialAdjustments(race, attributes);
  EXPECT_EQ(attributes[0].score, 1);
  EXPECT_EQ(attributes[1].score, 19);
  EXPECT_EQ(attributes[2].score, 10);
  EXPECT_EQ(attributes[5].score, 21);
}

TEST(SetRaceAttributeLimits, BaseRangeAndDungeonMasterNarrowing) {
  struct Case {
    const char* code;
    char mode;
    std::int16_t minimum, maximum;  // of Strength, whose race limits are 3 to 17
    std::int16_t dexterityMinimum;  // whose race minimum is 8
    std::int16_t charismaMaximum;   // whose race maximum is 18
  };
  // In mode 'D' the tighter bound wins on each side: in "DS", 5 to 20 against the race's 3 to 17
  // gives 5 to 17. "DSX" starts from 3 to 18, so here the code must match as a whole, unlike in
  // WorldAdmits.
  const Case cases[] = {
      {"AA", 'P', 3, 18, 3, 18}, {"AA", 'D', 3, 17, 8, 18},  {"DS", 'P', 5, 20, 5, 20},
      {"DS", 'D', 5, 17, 8, 18}, {"DSX", 'D', 3, 17, 8, 18}, {"AA", 'R', 3, 18, 3, 18},
  };
  RaceEntry race = Race("Dwarf", "AA", 17).race;
  race.attributeMinimum[attributes::kDexterity] = 8;
  for (const Case& c : cases) {
    attributes::Attributes attributes{};
    SetRaceAttributeLimits({"World", c.code}, c.mode, attributes, race);
    EXPECT_EQ(attributes[0].minimum, c.minimum) << c.code << c.mode;
    EXPECT_EQ(attributes[0].maximum, c.maximum) << c.code << c.mode;
    EXPECT_EQ(attributes[1].minimum, c.dexterityMinimum) << c.code << c.mode;
    EXPECT_EQ(attributes[5].maximum, c.charismaMaximum) << c.code << c.mode;
  }
  attributes::Attributes noRace{};
  // Without a race there is nothing to narrow by, so mode 'D' keeps the base maximum of 18.
  SetRaceAttributeLimits({"World", "AA"}, 'D', noRace, std::nullopt);
  EXPECT_EQ(noRace[0].maximum, 18);
}

}  // namespace
}  // namespace races
