// The proficiencies a player checks against the rule book, offered by the programs' own rules
// over the shipped data set: which weapons a class may take, and what a non-weapon
// proficiency costs it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "korvath/character/shipped_catalogue_fixture.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_openness.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_rules.h"

namespace proficiencies {
namespace {

using testing_support::ShippedCharacter;
using testing_support::ShippedFile;

// The names offered to a human of this one class in the world `code`. A set drops file order and
// repeated names, so the tests compare only which weapons are open.
std::set<std::string> WeaponsOffered(const std::string& className, const std::string& code) {
  auto character = ShippedCharacter("Human", code, {className}, 1);
  // Worked out before the loop because the offer takes these weapons as an argument, next to the
  // same `character.classes` that is passed here.
  const auto weapons =
      MythosWeapons(ParseMythoi(ShippedFile("mythoi.txt")), character.classes, code);
  std::set<std::string> names;
  for (const WeaponProficiency& offered :
       WeaponProficienciesOffered(ParseWeaponProficiencies(ShippedFile("weapprof.txt")),
                                  ParseWeaponGroups(ShippedFile("wpgroups.txt")), character.classes,
                                  *character.race, code, weapons)) {
    names.insert(offered.name);
  }
  return names;
}

// The yardstick for a class without restrictions: lines are filtered by world alone, consulting
// neither class, race nor group, so a weapon the offering rules close shows up as a difference.
std::set<std::string> EveryWeaponOf(const std::string& code) {
  std::set<std::string> names;
  for (const WeaponProficiencyLine& line : ParseWeaponProficiencies(ShippedFile("weapprof.txt"))) {
    if (line.worlds.empty() || races::WorldAdmits(line.worlds, code)) {
      names.insert(line.proficiency.name);
    }
  }
  return names;
}

// Set equality fails both ways, on a weapon withheld and on one offered from outside the world.
TEST(PublishedProficiencies, BardsAndWarriorsMayTakeAnyWeapon) {
  for (const char* code : {"MK", "IT", "DS"}) {
    EXPECT_EQ(WeaponsOffered("Bard", code), EveryWeaponOf(code)) << code;
    EXPECT_EQ(WeaponsOffered("Fighter", code), EveryWeaponOf(code)) << code;
  }
}

TEST(PublishedProficiencies, TheWizardsFiveWeapons) {
  const std::set<std::string> wizard = {"Dagger", "Dart", "Knife", "Quarterstaff", "Sling"};
  for (const char* code : {"MK", "DS"}) EXPECT_EQ(WeaponsOffered("Mage", code), wizard) << code;
}

struct NonweaponFact {
  const char* className;
  const char* proficiency;
  int cost;
  const char* check;
};

// The costs show the extra slot for a class outside a proficiency's groups: Tracking is 2 for the
// Fighter and 3 for the Mage, Healing 2 for the Cleric and 3 for the Fighter.
TEST(PublishedProficiencies, WhatANonweaponProficiencyCostsEachClass) {
  const NonweaponFact facts[] = {
      {"Fighter", "Navigation", 1, "Int -2"}, {"Cleric", "Navigation", 1, "Int -2"},
      {"Mage", "Navigation", 1, "Int -2"},    {"Thief", "Navigation", 2, "Int -2"},
      {"Fighter", "Tracking", 2, "Wis +0"},   {"Mage", "Tracking", 3, "Wis +0"},
      {"Thief", "Blind-Fighting", 2, "n/a"},  {"Cleric", "Blind-Fighting", 3, "n/a"},
      {"Cleric", "Healing", 2, "Wis -2"},     {"Fighter", "Healing", 3, "Wis -2"},
      {"Mage", "Spellcraft", 1, "Int -2"},    {"Thief", "Ancient History", 1, "Int -1"},
      {"Thief", "Juggling", 1, "Dex -1"},     {"Mage", "Swimming", 1, "Str +0"},
  };
  const auto lines = ParseNonweaponProficiencies(ShippedFile("nonwprof.txt"));
  for (const NonweaponFact& fact : facts) {
    const auto character = ShippedCharacter("Human", "MK", {fact.className}, 1);
    // Without this flag a proficiency missing from the offer would pass, since no expectation
    // inside the loop would run for it.
    bool found = false;
    for (const NonweaponProficiency& offered :
         NonweaponProficienciesOffered(lines, character.classes, "MK")) {
      // The loop goes on after a match, so each entry of that name must carry the expected cost
      // and check.
      if (offered.name != fact.proficiency) continue;
      found = true;
      EXPECT_EQ(offered.cost, fact.cost) << fact.className << ": " << fact.proficiency;
      EXPECT_EQ(offered.checkText, fact.check) << fact.proficiency;
    }
    EXPECT_TRUE(found) << fact.proficiency;
  }
}

}  // namespace
}  // namespace proficiencies
