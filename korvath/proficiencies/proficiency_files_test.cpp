/*
 * Runs the catalogue readers against a harness with its own folder, keyboard and screen, where a
 * file exists only if the test writes it. The number of keys read shows whether a message box
 * appeared, since a box waits for one key. The mythos tests then compare the names offered to a
 * Cleric with and without a section for the world.
 */
#include "korvath/proficiencies/proficiency_files.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/proficiencies/proficiency_fixture.h"

namespace proficiencies {
namespace {

using screen::Role;
using testing_support::AttributeOf;
using testing_support::Harness;
using testing_support::TextOf;

classes::ClassEntry Class(const std::string& name, const std::string& group) {
  classes::ClassEntry entry;
  entry.name = name;
  entry.group = group;
  return entry;
}

// The code "MK" is what the section line "Cleric;MK;" in the last test has to match.
const worlds::WorldEntry kMiddleKingdoms{"The Middle Kingdoms", "MK"};

// The message box of a missing proficiency file, as the page showed it at the key read.
void ExpectMissingMessage(const Harness& h, std::size_t read, const std::string& message) {
  // Looks at the page as it was at that key read, because the box is gone once the key is taken.
  const screen::Page& page = h.keys.PageAtRead(read);
  EXPECT_EQ(TextOf(page, 28, 10, static_cast<int>(message.size())), message);
  EXPECT_EQ(AttributeOf(page, 28, 10), h.scheme[Role::kError]);
  // The two opposite corners of the frame pin its place and size: columns 26 to 54, rows 8 to 12.
  EXPECT_EQ(TextOf(page, 26, 8, 1), "\xC9");
  EXPECT_EQ(TextOf(page, 54, 12, 1), "\xBC");
}

TEST(ProficiencyFiles, AMissingFileIsReportedAndTheStepGoesOnWithout) {
  Harness h;
  // One key for each of the three boxes expected.
  h.keys.Press({'a', 'b', 'c'});
  std::vector<classes::ClassEntry> classes = {Class("Fighter", classes::kWarrior)};
  EXPECT_TRUE(ReadNonweaponProficiencies(h.context(), classes, kMiddleKingdoms).empty());
  EXPECT_TRUE(ReadWeaponGroups(h.context()).empty());
  EXPECT_TRUE(
      ReadWeaponProficiencies(h.context(), {}, classes, std::nullopt, kMiddleKingdoms).empty());
  // Asserted first, since the page lookups below need three recorded reads; they follow the order
  // of the calls above.
  ASSERT_EQ(h.keys.reads(), 3u);
  ExpectMissingMessage(h, 0, "NONWPROF.TXT is missing !");
  ExpectMissingMessage(h, 1, "WPGROUPS.TXT is missing !");
  ExpectMissingMessage(h, 2, "WEAPPROF.TXT is missing !");
  // 29 columns are the full width of the box, 26 to 54 inclusive.
  EXPECT_EQ(h.screen.TextAt(26, 8, 29), std::string(29, ' '));  // cleared after the key
}

TEST(ProficiencyFiles, AMissingMythoiFileIsSilentAndBindsNoClass) {
  Harness h;
  h.folder.Write("weapprof.txt", fixture::Read("weapprof_rules.txt"));
  std::vector<classes::ClassEntry> classes = {Class("Cleric", classes::kPriest)};
  // Starts as true so that the check below proves a reset and not just an untouched default.
  classes[0].hasMythos = true;
  const auto offered =
      ReadWeaponProficiencies(h.context(), {}, classes, std::nullopt, kMiddleKingdoms);
  EXPECT_EQ(h.keys.reads(), 0u);
  EXPECT_FALSE(classes[0].hasMythos);
  std::vector<std::string> names;
  for (const auto& p : offered) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Club", "Mace"}));
}

TEST(ProficiencyFiles, TheMythosOfTheWorldBindsItsPriest) {
  Harness h;
  h.folder.Write("weapprof.txt", fixture::Read("weapprof_rules.txt"));
  // "Axe, H" is a shortened name: it lets in "Axe, Hand" by its beginning.
  h.folder.Write("mythoi.txt", "Cleric;MK;\nAxe, H\nMace\n");
  h.folder.Write("wpgroups.txt", fixture::Read("wpgroups_rules.txt"));
  std::vector<classes::ClassEntry> classes = {Class("Cleric", classes::kPriest)};
  const auto groups = ReadWeaponGroups(h.context());
  ASSERT_EQ(groups.size(), 3u);
  const auto offered =
      ReadWeaponProficiencies(h.context(), groups, classes, std::nullopt, kMiddleKingdoms);
  EXPECT_TRUE(classes[0].hasMythos);
  std::vector<std::string> names;
  for (const auto& p : offered) names.push_back(p.name);
  // Club, offered from the same weapon file when no mythos binds the Cleric, is now left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Axe, Hand", "Mace"}));
}

}  // namespace
}  // namespace proficiencies
