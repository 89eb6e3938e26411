/*
 * Checks the openness rules by building small characters and comparing the names they are offered
 * with a hand-written list. The lines come from a fixture file, while groups, mythos weapons and
 * classes are set up here, so an expected list depends on both.
 */
#include "korvath/proficiencies/weapon_openness.h"

#include <gtest/gtest.h>

#include "korvath/proficiencies/proficiency_fixture.h"

namespace proficiencies {
namespace {

using Names = std::vector<std::string>;

// Sets only the fields the openness rules read from a class; the others keep their defaults.
classes::ClassEntry Class(const std::string& name, const std::string& group,
                          bool hasMythos = false) {
  classes::ClassEntry entry;
  entry.name = name;
  entry.group = group;
  entry.hasMythos = hasMythos;
  return entry;
}

const classes::ClassEntry kFighter = Class("Fighter", classes::kWarrior);
const classes::ClassEntry kCleric = Class("Cleric", classes::kPriest, true);
const classes::ClassEntry kMage = Class("Mage", classes::kWizard);
const classes::ClassEntry kThief = Class("Thief", classes::kRogue);
const classes::ClassEntry kPsionicist = Class("Psionicist", classes::kPsionicist);

// The order of `classes` matters, since each class acts on the answer left by the one before it.
struct OpenCase {
  const char* what;
  std::vector<classes::ClassEntry> classes;
  char raceSize;
  const char* world;
  Names offered;
};

TEST(WeaponProficienciesOffered, OpennessRulesInTheirOrder) {
  const auto lines = ParseWeaponProficiencies(fixture::Read("weapprof_rules.txt"));
  // Openness looks only at the group names; the members are filled in but play no part here.
  const std::vector<WeaponGroup> groups = {{"Axes", {"Axe, Battle", "Axe, Hand"}},
                                           {"Bows", {"Bow, Long"}}};
  // The second entry is cut short on purpose of the prefix rule: it opens "Axe, Hand" and leaves
  // "Axe, Battle" closed.
  const Names mythos = {"Mace", "Axe, H"};
  const std::vector<OpenCase> cases = {
      {"a fighter",
       {kFighter},
       'M',
       "MK",
       {"Axe, Battle", "Axe, Hand", "Bow, Long", "Club", "Dagger", "Mace", "Sword, Long  ",
        "Axes (group)", "Bows (group)"}},
      {"a mage: Gen and Wiz", {kMage}, 'M', "MK", {"Club", "Dagger"}},
      {"a psionicist", {kPsionicist}, 'M', "IT", {"Axe, Hand", "Club"}},
      {"a mythos priest closes what the fighter before it opened, Gen included",
       {kFighter, kCleric},
       'M',
       "MK",
       {"Axe, Hand", "Mace"}},
      {"a fighter after the mythos priest opens by War again, but Gen starts only once",
       {kCleric, kFighter},
       'M',
       "MK",
       {"Axe, Battle", "Axe, Hand", "Bow, Long", "Dagger", "Mace", "Sword, Long  ", "Axes (group)",
        "Bows (group)"}},
      {"DS: a thief may take any single weapon, not a group",
       {kThief},
       'M',
       "DS",
       {"Axe, Battle", "Axe, Hand", "Bow, Long", "Club", "Dagger", "Mace", "Sword, Bone"}},
      {"DS: a fighter's groups still need War",
       {kFighter},
       'M',
       "DS",
       {"Axe, Battle", "Axe, Hand", "Bow, Long", "Club", "Dagger", "Mace", "Sword, Bone",
        "Axes (group)", "Bows (group)"}},
      {"DS: a mage keeps its group rule", {kMage}, 'M', "DS", {"Club", "Dagger"}},
      {"a small race takes no L weapon",
       {kFighter},
       'S',
       "IT",
       {"Axe, Battle", "Axe, Hand", "Club", "Dagger", "Mace", "Axes (group)"}},
  };
  for (const OpenCase& c : cases) {
    races::RaceEntry race;
    race.size = c.raceSize;
    Names offered;
    for (const auto& p :
         WeaponProficienciesOffered(lines, groups, c.classes, race, c.world, mythos)) {
      offered.push_back(p.name);
      // Offered proficiencies are copies of the parsed lines, whose slot fields are still at their
      // default of 0.
      EXPECT_EQ(p.slotsSpent, 0);
      EXPECT_EQ(p.groupCover, 0);
    }
    // Compares whole lists, so a change in file order fails as well as a missing or extra name.
    EXPECT_EQ(offered, c.offered) << c.what;
  }
}

TEST(GroupOf, TheFirstGroupWhoseNameStartsTheProficiency) {
  // "Spears" has to stand first: "Spears (group)" also starts with "Spear", and the first match
  // wins.
  const std::vector<WeaponGroup> groups = {{"Spears", {}}, {"Spear", {}}};
  EXPECT_EQ(GroupOf("Spears (group)", groups), 0u);
  // The comma after "Spear" keeps the longer name "Spears" from matching, so the search goes on to
  // index 1.
  EXPECT_EQ(GroupOf("Spear, Forked", groups), 1u);
  EXPECT_FALSE(GroupOf("Axe", groups).has_value());
}

}  // namespace
}  // namespace proficiencies
