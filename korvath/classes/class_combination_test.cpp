/*
 * Checks CombinationAllowed against small races built by hand: the order of choosing, the
 * replacing of names by aliases and the sort before the lookup. No class file is read.
 */
#include "korvath/classes/class_combination.h"

#include <gtest/gtest.h>

namespace classes {
namespace {

races::RaceEntry Race(std::vector<std::string> combinations,
                      std::vector<races::ClassAlias> aliases = {}) {
  races::RaceEntry race;
  race.classCombinations = std::move(combinations);
  race.classAliases = std::move(aliases);
  return race;
}

TEST(CombinationAllowed, SortedNamesInEitherOrderAndNoThirdClass) {
  const auto race = Race({"Warrior/Wizard"});
  EXPECT_TRUE(CombinationAllowed({}, "Thief", race));
  EXPECT_TRUE(CombinationAllowed({"Warrior"}, "Wizard", race));
  EXPECT_TRUE(CombinationAllowed({"Wizard"}, "Warrior", race));
  EXPECT_FALSE(CombinationAllowed({"Wizard"}, "Thief", race));
  EXPECT_FALSE(CombinationAllowed({"Warrior", "Wizard"}, "Thief", race));
  // The same class twice gives "Warrior/Warrior", which the race does not list.
  EXPECT_FALSE(CombinationAllowed({"Warrior"}, "Warrior", race));
}

TEST(CombinationAllowed, AliasesStandForTheirMembers) {
  const auto race = Race({"Warrior/Wizard", "Thief/Warrior/Wizard"},
                         {{"Warrior", "Fighter,Ranger"}, {"Thief", "Bard"}});
  EXPECT_TRUE(CombinationAllowed({"Fighter"}, "Wizard", race));
  EXPECT_TRUE(CombinationAllowed({"Wizard"}, "Ranger", race));
  // Ranger becomes Warrior and Bard becomes Thief; sorted, that is "Thief/Warrior/Wizard".
  EXPECT_TRUE(CombinationAllowed({"Ranger", "Bard"}, "Wizard", race));
  EXPECT_FALSE(CombinationAllowed({"Paladin"}, "Wizard", race));
}

TEST(CombinationAllowed, AnAliasReplacesEveryTextHoldingTheClassName) {
  // The chosen warrior's alias also claims the candidate whose name holds "Warrior".
  const auto race = Race({"Fighter/Fighter"}, {{"Fighter", "Warrior"}});
  EXPECT_TRUE(CombinationAllowed({"Warrior"}, "Warrior Lord", race));
  // The alias members "Warrior" do not contain "Warrior Lord", so the name stays and "Warrior
  // Lord/Wizard" is not listed.
  EXPECT_FALSE(CombinationAllowed({"Warrior Lord"}, "Wizard", race));
}

TEST(CombinationAllowed, TheFirstAliasListingAClassWins) {
  const auto race = Race({"Fighter/Wizard"}, {{"Fighter", "Warrior"}, {"Melee", "Warrior"}});
  // Once the text is "Fighter" it no longer holds "Warrior", so the "Melee" alias has nothing to
  // replace.
  EXPECT_TRUE(CombinationAllowed({"Warrior"}, "Wizard", race));
  EXPECT_TRUE(CombinationAllowed({"Wizard"}, "Warrior", race));
  EXPECT_FALSE(
      CombinationAllowed({"Wizard"}, "Warrior", Race({"Melee/Wizard"}, race.classAliases)));
}

TEST(CombinationAllowed, ThreeClassesSortByCharacterCodes) {
  const auto race = Race({"Priest/Thief/Warrior"});
  EXPECT_TRUE(CombinationAllowed({"Warrior", "Thief"}, "Priest", race));
  EXPECT_TRUE(CombinationAllowed({"Thief", "Priest"}, "Warrior", race));
  // Lower case sorts after upper case, so this gives "Thief/Warrior/priest".
  EXPECT_FALSE(CombinationAllowed({"Thief", "priest"}, "Warrior", race));
}

}  // namespace
}  // namespace classes
