/*
 * Checks the weapon proficiency parser field by field, on a fixture file and on one line built to
 * exceed the name and class group lengths. Both tests also compare the notes, which tell a line
 * that was only cut from one that was dropped.
 */
#include "korvath/proficiencies/weapon_proficiency_file.h"

#include <gtest/gtest.h>

#include "korvath/proficiencies/proficiency_fixture.h"

namespace proficiencies {
namespace {

// Builds an expected entry. The slot fields stay at 0, and the equality used below compares them
// too.
WeaponProficiencyLine Line(const std::string& name, char size, const std::string& worlds,
                           const std::string& groups, int cost, int extraCost) {
  WeaponProficiencyLine line;
  line.proficiency.name = name;
  line.proficiency.size = size;
  line.proficiency.cost = static_cast<std::uint8_t>(cost);
  line.proficiency.extraCost = static_cast<std::uint8_t>(extraCost);
  line.worlds = worlds;
  line.classGroups = groups;
  return line;
}

TEST(ParseWeaponProficiencies, FieldsSeparatorsAndSingleDigits) {
  text::Diagnostics diagnostics;
  const auto lines = ParseWeaponProficiencies(fixture::Read("weapprof_rules.txt"), &diagnostics);
  // Stops the test on a wrong count, before the indexes below could run past the end.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], Line("Axe, Battle", 'M', "", "War", 1, 1));
  // The two costs differ, so reading them in the wrong order would show.
  EXPECT_EQ(lines[2], Line("Bow, Long", 'L', "", "War", 1, 2));
  EXPECT_EQ(lines[6], Line("Sword, Bone", 'M', "DS", "War", 1, 1));
  // Blanks around the size letter and before the cost's ";" are passed over; the name keeps
  // its blanks, the world codes keep their leading blanks and are cut to five characters.
  EXPECT_EQ(lines[7], Line("Sword, Long  ", 'M', "  MK", "War,Rog", 2, 3));
  EXPECT_EQ(lines[8], Line("Axes (group)", 'M', "", "War", 2, 0));
  EXPECT_EQ(fixture::Findings(diagnostics),
            "9: world codes cut to 5 characters\n"
            "10: extra cost is not a digit: \"Net\" not offered\n"
            "11: cost is not a digit: \"Whip\" not offered\n"
            "12: no \";\": line skipped\n");
}

TEST(ParseWeaponProficiencies, CutFieldsAreReported) {
  text::Diagnostics diagnostics;
  // The name has 26 letters and loses its "z"; the class groups lose one of 41. The empty field
  // between them is the world codes, which stay empty without a note.
  const auto lines = ParseWeaponProficiencies(
      "Abcdefghijklmnopqrstuvwxyz;M;;" + std::string(41, 'W') + ";1;0;\n", &diagnostics);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].proficiency.name, "Abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(lines[0].classGroups, std::string(40, 'W'));
  EXPECT_EQ(fixture::Findings(diagnostics),
            "1: name cut to 25 characters\n"
            "1: class groups cut to 40 characters\n");
}

}  // namespace
}  // namespace proficiencies
