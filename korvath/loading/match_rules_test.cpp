/*
 * Checks TakeRace and MatchedClasses on small hand-built catalogues, without files or a screen.
 * Race and Class set just a name and limits and leave the other fields at their defaults. Several
 * names begin with another one, which tells exact matching from prefix matching: TakeRace accepts
 * a prefix as its second choice, MatchedClasses does not.
 */
#include "korvath/loading/match_rules.h"

#include <gtest/gtest.h>

namespace loading {
namespace {

races::RaceEntry Race(const std::string& name, std::vector<races::RaceClass> limits = {}) {
  races::RaceEntry race;
  race.name = name;
  race.classLimits = std::move(limits);
  return race;
}

classes::ClassEntry Class(const std::string& name, int levelLimit) {
  classes::ClassEntry entry;
  entry.name = name;
  // The cast keeps the low eight bits, so limits given here must stay within 0 to 255.
  entry.levelLimit = static_cast<std::uint8_t>(levelLimit);
  return entry;
}

TEST(TakeRace, TakesTheExactNameBeforeAPrefixAndReleasesTheRest) {
  const struct {
    const char* read;
    const char* taken;  // nullptr: none matches
  } cases[] = {
      {"Elf", "Elf"},                                   // exact, though "Elf, Drow" is first
      {"Elf, Dr", "Elf, Drow"},                         // a cut name
      {"Half-Elf of Silvane", "Half-Elf of Silvanes"},  // 19 of its 20 characters
      {"Gnome", nullptr},
      {"elf", nullptr},  // names are compared as written
  };
  for (const auto& c : cases) {
    // Built anew for each case, because a match empties the list. "Elf, Drow" stands before "Elf"
    // so that a prefix search alone would take the wrong race.
    std::vector<races::RaceEntry> races = {Race("Elf, Drow"), Race("Half-Elf of Silvanes"),
                                           Race("Elf")};
    const std::optional<races::RaceEntry> race = TakeRace(races, c.read);
    if (!c.taken) {
      EXPECT_FALSE(race) << c.read;
      continue;
    }
    ASSERT_TRUE(race) << c.read;
    EXPECT_EQ(race->name, c.taken);
    EXPECT_TRUE(races.empty());
  }
}

TEST(MatchedClasses, KeepsTheNamedClassesInTheSheetsOrderWithTheirPreviousLevels) {
  // "Fight" comes before "Fighter" with another limit, 8, so a prefix comparison would stop there
  // and miss the 12 expected below.
  const races::RaceEntry race = Race("Half-Elf", {{"Fight", 8}, {"Fighter", 12}, {"Thi", 14}});
  const std::array<std::int16_t, 8> skills = {35, 29, 20, 33, 25, 20, 70, 5};
  const std::optional<std::vector<classes::ClassEntry>> kept = MatchedClasses(
      {Class("Fighter", 8), Class("Mage", 20), Class("Thief", 14), Class("Fighter Lord", 8)}, race,
      {{"Thief", 9}, {"Fighter", 12}}, skills);
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), 2u);
  EXPECT_EQ((*kept)[0].name, "Thief");
  EXPECT_EQ((*kept)[0].previousLevel, 9);
  EXPECT_EQ((*kept)[0].levelLimit, 14);  // no entry of its name: the catalogue's limit stays
  // The level read goes to previousLevel alone; level keeps its default.
  EXPECT_EQ((*kept)[0].level, 0);
  EXPECT_EQ((*kept)[1].name, "Fighter");
  EXPECT_EQ((*kept)[1].previousLevel, 12);
  EXPECT_EQ((*kept)[1].levelLimit, 12);  // the race's entry of exactly its name
  EXPECT_EQ((*kept)[1].thievingBase, skills);
}

TEST(MatchedClasses, TakesAClassTheSheetNamesTwiceOnce) {
  // The names resolve to positions 1, 0 and 1: the third adds no entry but replaces Cleric's level
  // 3 with 5.
  const std::optional<std::vector<classes::ClassEntry>> kept =
      MatchedClasses({Class("Fighter", 20), Class("Cleric", 20)}, Race("Human"),
                     {{"Cleric", 3}, {"Fighter", 4}, {"Cleric", 5}}, {});
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), 2u);
  EXPECT_EQ((*kept)[0].name, "Cleric");
  EXPECT_EQ((*kept)[0].previousLevel, 5);  // the last level read, as before
  EXPECT_EQ((*kept)[1].name, "Fighter");
}

TEST(MatchedClasses, FailsForAClassTheCatalogueLacks) {
  const races::RaceEntry race = Race("Human");
  // Fighter resolves here, yet the missing Mage discards the whole result.
  EXPECT_FALSE(MatchedClasses({Class("Fighter", 20)}, race, {{"Fighter", 3}, {"Mage", 2}}, {}));
  // A longer catalogue name is no match, unlike in TakeRace.
  EXPECT_FALSE(MatchedClasses({Class("Fighter Lord", 20)}, race, {{"Fighter", 3}}, {}));
  EXPECT_FALSE(MatchedClasses({}, race, {{"Fighter", 3}}, {}));
}

}  // namespace
}  // namespace loading
