/*
 * Checks the parser on a rules file and on short texts, then feeds parsed or handmade sections to
 * MythosWeapons. The binding tests look at both results of a call: the returned weapons and the
 * `hasMythos` flags left in the class list.
 */
#include "korvath/proficiencies/mythos_file.h"

#include <gtest/gtest.h>

#include "korvath/proficiencies/proficiency_fixture.h"

namespace proficiencies {
namespace {

using Names = std::vector<std::string>;

// A name is enough here: MythosWeapons reads nothing else of a class and writes only `hasMythos`.
classes::ClassEntry Class(const std::string& name) {
  classes::ClassEntry entry;
  entry.name = name;
  return entry;
}

TEST(ParseMythoi, SectionsWithTheirWeaponLines) {
  text::Diagnostics diagnostics;
  const auto sections = ParseMythoi(fixture::Read("mythoi_rules.txt"), &diagnostics);
  ASSERT_EQ(sections.size(), 3u);
  // The parser keeps the second Mace; repeats are dropped later, in MythosWeapons.
  EXPECT_EQ(sections[0], (Mythos{"Cleric", "MK", {"Mace", "Club", "Mace"}}));
  EXPECT_EQ(sections[1], (Mythos{"Druid", "IT", {"Scimitar"}}));
  // "Priest of Battle" has no ";" on its line, so it counts as a weapon. The last weapon is cut
  // after 25 characters, which leaves its trailing blank in place.
  EXPECT_EQ(
      sections[2],
      (Mythos{"Priest of Light", "", {"Flail", "Priest of Battle", "Morning Star Longer Than "}}));
  // Each finding starts with the number of the line it is about.
  EXPECT_EQ(fixture::Findings(diagnostics),
            "1: weapon before the first header: skipped\n"
            "7: world code cut to 3 characters\n"
            "12: weapon cut to 25 characters\n"
            "13: header on the last line: not read\n");
}

TEST(ParseMythoi, AnUnclosedWorldCodeMeansEveryWorld) {
  text::Diagnostics diagnostics;
  const auto sections = ParseMythoi("Cleric;MK\nMace\n", &diagnostics);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].worldCode, "");
  EXPECT_EQ(fixture::Findings(diagnostics), "1: world code not closed by \";\": every world\n");
}

TEST(MythosWeapons, TheSectionsOfTheWorldBindTheFirstClassTheyBegin) {
  const auto sections = ParseMythoi(fixture::Read("mythoi_rules.txt"));
  std::vector<classes::ClassEntry> classes = {Class("Fighter"), Class("Cleric"), Class("Priest")};
  classes[0].hasMythos = true;  // cleared: no section binds the fighter
  // "Priest of Light" begins with "Priest"; the MK cleric section applies, the IT druid's not.
  EXPECT_EQ(MythosWeapons(sections, classes, "MK"),
            (Names{"Mace", "Club", "Flail", "Priest of Battle", "Morning Star Longer Than "}));
  EXPECT_FALSE(classes[0].hasMythos);
  EXPECT_TRUE(classes[1].hasMythos);
  EXPECT_TRUE(classes[2].hasMythos);
  // Runs on the flags the MK call left behind. Only the section without a world applies in DS, so
  // the cleric's flag has to fall back to false.
  EXPECT_EQ(MythosWeapons(sections, classes, "DS"),
            (Names{"Flail", "Priest of Battle", "Morning Star Longer Than "}));
  EXPECT_FALSE(classes[1].hasMythos);
  EXPECT_TRUE(classes[2].hasMythos);
}

TEST(MythosWeapons, OnlyTheFirstClassASectionBeginsIsBound) {
  // Both names begin "Cleric"; the earlier entry wins, not the longer or shorter name.
  std::vector<classes::ClassEntry> classes = {Class("Cleric"), Class("Cler")};
  EXPECT_EQ(MythosWeapons({{"Cleric", "", {"Mace"}}}, classes, "MK"), Names{"Mace"});
  EXPECT_TRUE(classes[0].hasMythos);
  EXPECT_FALSE(classes[1].hasMythos);
}

}  // namespace
}  // namespace proficiencies
