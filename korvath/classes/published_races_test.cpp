// The race and class rules a player checks against the rule book, read from the shipped data
// set by the programs' own readers: score limits, adjustments, the classes each race may take
// and how far, multi-class combinations, class minima and alignments.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "korvath/character/shipped_catalogue_fixture.h"
#include "korvath/classes/class_combination.h"

namespace classes {
namespace {

using testing_support::HasClassNamed;
using testing_support::ShippedClassesOf;
using testing_support::ShippedRace;

// The races that two of the tests below look up in world DS. Those tests reach a race only through
// this list, so one that the data gains for that world stays unchecked until its name is added
// here.
constexpr const char* kDesertRaces[] = {"Human",    "Dwarf",      "Elf",        "Half-Elf",
                                        "Halfling", "Half-Giant", "Half-Dwarf", "Mantid"};

// One row holds the lowest and highest score the race accepts for one attribute, both inclusive.
// The world belongs to the key, since the same race can differ between worlds: Dwarf dexterity
// runs from 3 to 17 in MK but from 5 to 20 in DS.
struct LimitFact {
  const char* race;
  const char* world;
  attributes::Attribute attribute;
  int lowest, highest;
};

// Scores that meet every limit of the race, with one attribute set to the score.
attributes::Attributes WithScore(const races::RaceEntry& race, attributes::Attribute attribute,
                                 int score) {
  attributes::Attributes scores{};
  // Every attribute starts at the race's own minimum, so a refusal by the limit check can be laid
  // to the one attribute that is then overwritten.
  for (int i = 0; i < attributes::kAttributeCount; ++i) scores[i].score = race.attributeMinimum[i];
  scores[attribute].score = static_cast<std::int16_t>(score);
  return scores;
}

TEST(PublishedRaces, ScoreLimits) {
  using enum attributes::Attribute;
  const LimitFact facts[] = {
      {"Dwarf", "MK", kStrength, 8, 18},        {"Dwarf", "MK", kDexterity, 3, 17},
      {"Dwarf", "MK", kConstitution, 11, 18},   {"Dwarf", "MK", kCharisma, 3, 17},
      {"Elf", "MK", kDexterity, 6, 18},         {"Elf", "MK", kConstitution, 7, 18},
      {"Elf", "MK", kIntelligence, 8, 18},      {"Elf", "MK", kCharisma, 8, 18},
      {"Gnome", "MK", kStrength, 6, 18},        {"Gnome", "MK", kConstitution, 8, 18},
      {"Gnome", "MK", kIntelligence, 6, 18},    {"Half-Elf", "MK", kDexterity, 6, 18},
      {"Half-Elf", "MK", kConstitution, 6, 18}, {"Half-Elf", "MK", kIntelligence, 4, 18},
      {"Halfling", "MK", kStrength, 7, 18},     {"Halfling", "MK", kConstitution, 10, 18},
      {"Halfling", "MK", kWisdom, 3, 17},       {"Dwarf", "DS", kDexterity, 5, 20},
      {"Dwarf", "DS", kCharisma, 5, 20},        {"Half-Elf", "DS", kDexterity, 8, 20},
      {"Halfling", "DS", kStrength, 5, 18},     {"Halfling", "DS", kConstitution, 5, 20},
      {"Half-Giant", "DS", kStrength, 17, 20},  {"Half-Giant", "DS", kConstitution, 15, 20},
      {"Mantid", "DS", kDexterity, 15, 20},     {"Mantid", "DS", kIntelligence, 5, 20},
  };
  for (const LimitFact& fact : facts) {
    const races::RaceEntry race = ShippedRace(fact.race, fact.world);
    const auto within = [&](int score) {
      return races::ScoresWithinLimits(race, WithScore(race, fact.attribute, score));
    };
    const std::string label = std::string(fact.race) + " in " + fact.world + ", attribute " +
                              std::to_string(fact.attribute);
    // Four probes pin both limits from both sides. For Dwarf strength in MK, 8 to 18, the scores 7
    // and 19 must be refused while 8 and 18 are accepted, so a limit that is off by one in either
    // direction fails at least one probe.
    EXPECT_FALSE(within(fact.lowest - 1)) << label;
    EXPECT_TRUE(within(fact.lowest)) << label;
    EXPECT_TRUE(within(fact.highest)) << label;
    EXPECT_FALSE(within(fact.highest + 1)) << label;
  }
}

struct AdjustmentFact {
  const char* race;
  const char* world;
  // Indexed like the scores themselves; 0 means the race leaves that attribute alone.
  std::array<int, attributes::kAttributeCount> adjustments;
};

TEST(PublishedRaces, AttributeAdjustments) {
  const AdjustmentFact facts[] = {
      {"Dwarf", "MK", {0, 0, 1, 0, 0, -1}},   {"Elf", "MK", {0, 1, -1, 0, 0, 0}},
      {"Gnome", "MK", {0, 0, 0, 1, -1, 0}},   {"Halfling", "MK", {-1, 1, 0, 0, 0, 0}},
      {"Half-Elf", "MK", {0, 0, 0, 0, 0, 0}}, {"Dwarf", "DS", {1, -1, 2, 0, 0, -2}},
      {"Elf", "DS", {0, 2, -2, 1, -1, 0}},    {"Half-Giant", "DS", {4, 0, 2, -2, -2, -2}},
  };
  for (const AdjustmentFact& fact : facts) {
    attributes::Attributes scores{};
    // A common start of 10 leaves room for penalties as well as bonuses. The Half-Giant row in DS,
    // for example, expects 14, 10, 12, 8, 8 and 8.
    for (attributes::AttributeValue& value : scores) value.score = 10;
    races::ApplyRacialAdjustments(ShippedRace(fact.race, fact.world), scores);
    // Attributes with an adjustment of 0 are compared too, so a bonus applied to the wrong
    // attribute fails twice: where it is missing and where it landed.
    for (int i = 0; i < attributes::kAttributeCount; ++i) {
      EXPECT_EQ(scores[i].score, 10 + fact.adjustments[i])
          << fact.race << " in " << fact.world << ", attribute " << i;
    }
  }
}

struct LevelLimitFact {
  const char* race;
  const char* world;
  const char* className;
  int levelLimit;  // 0: the race may not take the class
};

TEST(PublishedRaces, ClassesOpenToEachRaceAndTheirLevelLimits) {
  const LevelLimitFact facts[] = {
      {"Human", "MK", "Paladin", 20},     {"Dwarf", "MK", "Fighter", 15},
      {"Dwarf", "MK", "Cleric", 10},      {"Dwarf", "MK", "Thief", 12},
      {"Dwarf", "MK", "Mage", 0},         {"Elf", "MK", "Mage", 15},
      {"Elf", "MK", "Fighter", 12},       {"Gnome", "MK", "Illusionist", 15},
      {"Gnome", "MK", "Mage", 0},         {"Half-Elf", "MK", "Ranger", 16},
      {"Half-Elf", "MK", "Druid", 9},     {"Halfling", "MK", "Thief", 15},
      {"Halfling", "MK", "Fighter", 9},   {"Halfling", "MK", "Mage", 0},
      {"Human", "DS", "Templar", 20},     {"Dwarf", "DS", "Templar", 14},
      {"Elf", "DS", "Templar", 15},       {"Half-Elf", "DS", "Templar", 14},
      {"Halfling", "DS", "Templar", 0},   {"Half-Giant", "DS", "Templar", 0},
      {"Half-Dwarf", "DS", "Templar", 0}, {"Mantid", "DS", "Templar", 0},
      {"Dwarf", "DS", "Druid", 0},        {"Elf", "DS", "Druid", 0},
      {"Half-Giant", "DS", "Druid", 0},   {"Human", "DS", "Bard", 20},
      {"Half-Elf", "DS", "Bard", 20},     {"Dwarf", "DS", "Bard", 0},
      {"Elf", "DS", "Bard", 0},           {"Halfling", "DS", "Bard", 0},
      {"Half-Giant", "DS", "Bard", 0},    {"Half-Dwarf", "DS", "Bard", 0},
      {"Mantid", "DS", "Bard", 0},
  };
  for (const LevelLimitFact& fact : facts) {
    const auto offered = ShippedClassesOf(ShippedRace(fact.race, fact.world), fact.world);
    // The limit stays 0 when no offered class has exactly this name, which is how the rows with
    // limit 0 are met, such as Dwarf and Mage in MK. In a row with a positive limit, a class that
    // is not offered therefore fails the comparison.
    int limit = 0;
    for (const ClassEntry& entry : offered) {
      if (entry.name == fact.className) limit = entry.levelLimit;
    }
    EXPECT_EQ(limit, fact.levelLimit)
        << fact.race << " in " << fact.world << ": " << fact.className;
  }
}

TEST(PublishedRaces, DruidsOfTheDesertAndPsionicistsWithoutLimit) {
  for (const char* name : kDesertRaces) {
    const auto offered = ShippedClassesOf(ShippedRace(name, "DS"), "DS");
    // The copy into a std::string makes the comparisons below compare text; == on two const char
    // pointers would compare addresses.
    const std::string race = name;
    // The flag is checked in both directions: the five races named here must be offered the druid,
    // and Dwarf, Elf and Half-Giant must not be.
    const bool druid = race == "Human" || race == "Half-Elf" || race == "Halfling" ||
                       race == "Half-Dwarf" || race == "Mantid";
    EXPECT_EQ(HasClassNamed(offered, "Druid"), druid) << race;
    for (const ClassEntry& entry : offered) {
      if (entry.name == "Psionicist") {
        EXPECT_EQ(entry.levelLimit, 20) << race;
      }
    }
    // The loop above checks the limit only of a Psionicist it finds, so without this line a race
    // that is not offered the class at all would pass.
    EXPECT_TRUE(HasClassNamed(offered, "Psionicist")) << race;
  }
}

TEST(PublishedRaces, TheGladiatorTakesPartInNoMultiClassCombination) {
  for (const char* name : kDesertRaces) {
    const races::RaceEntry race = ShippedRace(name, "DS");
    for (const ClassEntry& other : ShippedClassesOf(race, "DS")) {
      if (other.name == "Gladiator") continue;
      // Both orders are asked, since the rule has to hold whether the Gladiator is chosen first or
      // is added to a class already chosen.
      EXPECT_FALSE(CombinationAllowed({"Gladiator"}, other.name, race))
          << name << ": " << other.name;
      EXPECT_FALSE(CombinationAllowed({other.name}, "Gladiator", race))
          << name << ": " << other.name;
    }
  }
  // The fighter and the ranger still combine as warriors.
  EXPECT_TRUE(CombinationAllowed({"Fighter"}, "Thief", ShippedRace("Dwarf", "DS")));
  // The allowed pairs guard the refusals above: a CombinationAllowed that turned everything down
  // would pass the loop but fail here.
  EXPECT_TRUE(CombinationAllowed({"Ranger"}, "Defiler", ShippedRace("Elf", "DS")));
}

struct ClassFact {
  const char* world;
  const char* className;
  // A 0 stands for no minimum on that attribute.
  std::array<int, attributes::kAttributeCount> minima;
  // Listed in the order the class entry holds them, because the comparison at the end of the test
  // is sensitive to order.
  std::vector<std::string> alignments;
};

TEST(PublishedClasses, MinimaAndAlignments) {
  const std::vector<std::string> any = {"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                        "Neutral Good", "True Neutral",    "Neutral Evil",
                                        "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};
  const std::vector<std::string> neverGood = {"Lawful Neutral", "Lawful Evil",     "True Neutral",
                                              "Neutral Evil",   "Chaotic Neutral", "Chaotic Evil"};
  const ClassFact facts[] = {
      {"MK", "Fighter", {9, 0, 0, 0, 0, 0}, any},
      {"MK", "Paladin", {12, 0, 9, 0, 13, 17}, {"Lawful Good"}},
      {"MK", "Ranger", {13, 13, 14, 0, 14, 0}, {"Lawful Good", "Neutral Good", "Chaotic Good"}},
      {"MK", "Mage", {0, 0, 0, 9, 0, 0}, any},
      {"MK", "Cleric", {0, 0, 0, 0, 9, 0}, any},
      {"MK", "Druid", {0, 0, 0, 0, 12, 15}, {"True Neutral"}},
      {"MK",
       "Thief",
       {0, 9, 0, 0, 0, 0},
       {"Lawful Neutral", "Lawful Evil", "Neutral Good", "True Neutral", "Neutral Evil",
        "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"}},
      {"MK",
       "Bard",
       {0, 12, 0, 13, 0, 15},
       {"Lawful Neutral", "Neutral Good", "True Neutral", "Neutral Evil", "Chaotic Neutral"}},
      {"DS", "Defiler", {0, 0, 0, 9, 0, 0}, neverGood},
      {"DS", "Templar", {0, 0, 0, 10, 7, 0}, neverGood},
  };
  for (const ClassFact& fact : facts) {
    // Every row is looked up among the classes offered to Human, so a class added to the table
    // must be open to that race in its world.
    const auto offered = ShippedClassesOf(ShippedRace("Human", fact.world), fact.world);
    // Points into `offered`, so it is valid only within this pass of the loop.
    const ClassEntry* entry = nullptr;
    for (const ClassEntry& candidate : offered) {
      if (candidate.name == fact.className) entry = &candidate;
    }
    // ASSERT rather than EXPECT, because the pointer is dereferenced below. A missing class ends
    // the whole test, and the rows after it are not checked.
    ASSERT_TRUE(entry) << fact.className;
    attributes::Attributes scores{};
    for (int i = 0; i < attributes::kAttributeCount; ++i) scores[i].score = fact.minima[i];
    // The scores equal the minima exactly, zeros included. This shows that the minimum itself is
    // enough, and it fails if the data demands a score on an attribute the row gives as 0.
    EXPECT_TRUE(MeetsMinima(*entry, scores)) << fact.className;
    for (int i = 0; i < attributes::kAttributeCount; ++i) {
      if (fact.minima[i] == 0) continue;
      // Only one attribute is lowered at a time, so each minimum must be enforced by itself. The
      // Paladin row, with 12, 9, 13 and 17, gives four sets of scores, each with one of these
      // reduced to 11, 8, 12 or 16.
      attributes::Attributes lower = scores;
      --lower[i].score;
      EXPECT_FALSE(MeetsMinima(*entry, lower)) << fact.className << ", attribute " << i;
    }
    EXPECT_EQ(entry->alignments, fact.alignments) << fact.className;
  }
}

}  // namespace
}  // namespace classes
