/*
 * Parses one rules file and then prices its lines for a fighter and thief in several worlds. The
 * first test fixes what each field holds and which lines are reported; the later ones build on
 * those lines or call the group test by itself.
 */
#include "korvath/proficiencies/nonweapon_proficiency_file.h"

#include <gtest/gtest.h>

#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/proficiency_fixture.h"

namespace proficiencies {
namespace {

TEST(ParseNonweaponProficiencies, TheCheckFollowsTheCostDigit) {
  text::Diagnostics diagnostics;
  const auto lines = ParseNonweaponProficiencies(fixture::Read("nonwprof_rules.txt"), &diagnostics);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].proficiency, (NonweaponProficiency{"Agriculture", "Int +0", 1, 0, 0}));
  EXPECT_EQ(lines[2].classGroups, "Pri,Wiz");
  // No ";" between the digit and the check; leading blanks of worlds and groups skipped.
  EXPECT_EQ(lines[3].proficiency, (NonweaponProficiency{"Tracking", "Wis -1", 3, 0, 0}));
  EXPECT_EQ(lines[3].worlds, "MK IT");
  EXPECT_EQ(lines[3].classGroups, "War ");
  EXPECT_EQ(lines[5].proficiency.checkText, "n/a");
  EXPECT_EQ(lines[6].proficiency, (NonweaponProficiency{"Gaming", "Cha +0 and", 1, 0, 0}));
  EXPECT_EQ(fixture::Findings(diagnostics),
            "5: world codes cut to 5 characters\n"
            "8: cost is not a digit: \"Juggling\" not offered\n"
            "9: no \";\": line skipped\n"
            "10: check cut to 10 characters\n");
}

// The group codes are the one part of a class that pricing looks at.
classes::ClassEntry Class(std::vector<std::string> groups) {
  classes::ClassEntry entry;
  entry.nonweaponGroups = std::move(groups);
  return entry;
}

TEST(NonweaponProficienciesOffered, TheWorldFiltersAndTheGroupsPrice) {
  const auto lines = ParseNonweaponProficiencies(fixture::Read("nonwprof_rules.txt"));
  const std::vector<classes::ClassEntry> fighterThief = {Class({"War"}), Class({"Rog"})};
  const auto offered = NonweaponProficienciesOffered(lines, fighterThief, "MK");
  std::vector<std::string> names;
  // Name and price in one string let a single comparison check order, filter and cost. Herbalism,
  // for "Pri,Wiz", lies outside War and Rog and goes from 2 to 3; Tracking, for "War ", stays at
  // 3.
  for (const auto& p : offered) names.push_back(p.name + " " + std::to_string(p.cost));
  // "Gen" and the classes' codes at the digit, any other one slot more; Sailing is of IT.
  EXPECT_EQ(names, (std::vector<std::string>{"Agriculture 1", "Pottery 1", "Herbalism 3",
                                             "Tracking 3", "Blind-Fighting 2", "Gaming 1"}));
  EXPECT_EQ(NonweaponProficienciesOffered(lines, fighterThief, "IT").size(), 7u);
  // DS loses both Tracking, which is of MK and IT, and Sailing: 7 - 2 = 5.
  EXPECT_EQ(NonweaponProficienciesOffered(lines, fighterThief, "DS").size(), 5u);
}

TEST(InCharactersGroups, GenOrAnyCodeOfAnyClass) {
  EXPECT_TRUE(InCharactersGroups("Gen", {}));
  // The match is the second code of the second class.
  EXPECT_TRUE(InCharactersGroups("Pri,Wiz", {Class({"War"}), Class({"Psi", "Wiz"})}));
  EXPECT_FALSE(InCharactersGroups("Pri,Wiz", {Class({"War", "Rog"})}));
  // The empty code must not match, although a plain search would find it in any text.
  EXPECT_FALSE(InCharactersGroups("Pri", {Class({""})}));
}

}  // namespace
}  // namespace proficiencies
