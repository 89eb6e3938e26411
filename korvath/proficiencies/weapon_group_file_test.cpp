/*
 * Runs the group parser on a fixture file and on two inputs without groups, checking the groups
 * returned and, for the fixture, the notes reported.
 */
#include "korvath/proficiencies/weapon_group_file.h"

#include <gtest/gtest.h>

#include "korvath/proficiencies/proficiency_fixture.h"

namespace proficiencies {
namespace {

TEST(ParseWeaponGroups, GroupLinesAndTheirMembersTakenAsTheyStand) {
  text::Diagnostics diagnostics;
  const auto groups = ParseWeaponGroups(fixture::Read("wpgroups_rules.txt"), &diagnostics);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0], (WeaponGroup{"Axes", {"Axe, Battle", "Axe, Hand"}}));
  // Blanks before the ";" and before a comment stay part of the names.
  EXPECT_EQ(groups[1], (WeaponGroup{"Bows  ", {"Bow, Long", "Bow, Short  "}}));
  // Each name here is exactly 25 characters, the part kept by the cuts that the notes below
  // report.
  EXPECT_EQ(groups[2], (WeaponGroup{"A very long group name be", {"Member name longer than t"}}));
  EXPECT_EQ(fixture::Findings(diagnostics),
            "1: member before the first group line: skipped\n"
            "10: group name cut to 25 characters\n"
            "11: member cut to 25 characters\n");
}

TEST(ParseWeaponGroups, AnEmptyFileHasNoGroups) {
  EXPECT_TRUE(ParseWeaponGroups("").empty());
  // Neither a comment nor a blank line counts as a member.
  EXPECT_TRUE(ParseWeaponGroups("# only a comment\r\n\r\n").empty());
}

}  // namespace
}  // namespace proficiencies
