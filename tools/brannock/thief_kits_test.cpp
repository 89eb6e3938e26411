/*
 * Checks which lists receive the kits, which level limit the kits take and where each one lands.
 * The lists are built by hand and changed in place by AddThiefKits. Sorted lists show the normal
 * result, while unsorted lists and equal names pin down where the insertion walk stops.
 */
#include "tools/brannock/thief_kits.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

using races::RaceClass;

std::vector<std::string> Names(const std::vector<RaceClass>& classes) {
  std::vector<std::string> names;
  for (const RaceClass& entry : classes) names.push_back(entry.name);
  return names;
}

TEST(AddThiefKits, PlacesTheKitsInAlphabeticalOrderWithTheThiefLimit) {
  std::vector<RaceClass> classes = {{"Thief", 12}, {"Warrior", 20}};
  AddThiefKits(classes);
  EXPECT_EQ(Names(classes),
            (std::vector<std::string>{"Acrobat", "Assassin", "Bandit", "Beggar", "Bounty Hunter",
                                      "Buccaneer", "Burglar", "Cutpurse", "Fence", "Investigator",
                                      "Scout", "Smuggler", "Spy", "Swashbuckler", "Swindler",
                                      "Thief", "Thug", "Troubleshooter", "Warrior"}));
  for (const RaceClass& entry : classes) {
    // The entries that were there before keep their own limit.
    EXPECT_EQ(entry.levelLimit, entry.name == "Warrior" ? 20 : 12) << entry.name;
  }
}

// Both names begin with "Thief", so the second one's 10 replaces the 8. "Thief-acrobat" does not
// block the kits, since "Acrobat" must start the name. Two entries and seventeen kits make 19.
TEST(AddThiefKits, TakesTheLimitOfTheLastEntryBeginningWithThief) {
  std::vector<RaceClass> classes = {{"Thief", 8}, {"Thief-acrobat", 10}};
  AddThiefKits(classes);
  ASSERT_EQ(classes.size(), 19u);
  EXPECT_EQ(classes.front(), (RaceClass{"Acrobat", 10}));
}

TEST(AddThiefKits, LeavesAListWithAcrobatOrWithoutThiefAsItIs) {
  const std::vector<std::vector<RaceClass>> lists = {
      {{"Acrobat", 9}, {"Thief", 12}},
      {{"Thief", 12}, {"Acrobatic thief", 9}},  // a name beginning with "Acrobat"
      {{"Warrior", 20}, {"Master Thief", 12}},  // "Thief" not at the start
      {{"Priest", 20}},
  };
  // Taken by value, because AddThiefKits changes the list it is given.
  for (std::vector<RaceClass> classes : lists) {
    const std::vector<RaceClass> before = classes;
    AddThiefKits(classes);
    EXPECT_EQ(classes, before) << before.front().name;
  }
}

TEST(AddThiefKits, WalksAnUnsortedListOnlyWhileTheNamesAreSmaller) {
  // "Zealot" stops the walk at once: every kit is smaller, so each goes before it, and each
  // later kit walks past the earlier ones.
  std::vector<RaceClass> classes = {{"Zealot", 20}, {"Thief", 5}};
  AddThiefKits(classes);
  EXPECT_EQ(classes[0].name, "Acrobat");
  EXPECT_EQ(classes[16].name, "Troubleshooter");
  EXPECT_EQ(classes[17].name, "Zealot");
  EXPECT_EQ(classes[18].name, "Thief");
}

TEST(AddThiefKits, PutsAKitAfterTheLastEntryWhenEveryNameIsSmaller) {
  std::vector<RaceClass> classes = {{"Thief", 7}};
  AddThiefKits(classes);
  EXPECT_EQ(classes.back().name, "Troubleshooter");
  // Fifteen kits sort below "Thief"; only "Thug" and "Troubleshooter" follow it.
  EXPECT_EQ(classes[15].name, "Thief");
}

TEST(AddThiefKits, PutsAKitOfAnEqualNameAfterTheEntry) {
  std::vector<RaceClass> classes = {{"Scout", 20}, {"Thief", 7}};
  AddThiefKits(classes);
  ASSERT_EQ(classes.size(), 19u);
  // Ten kits, "Acrobat" to "Investigator", come first. The walk then stops at the equal name and
  // the kit goes behind it.
  EXPECT_EQ(classes[10], (RaceClass{"Scout", 20}));
  EXPECT_EQ(classes[11], (RaceClass{"Scout", 7}));
}

}  // namespace
}  // namespace tools
