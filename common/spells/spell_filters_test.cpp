/*
 * Checks the three catalogue tests on small tables of books and schools. The school test judges
 * leftover text rather than parsed names, so separators left behind by a cut decide many of its
 * cases.
 */
#include "common/spells/spell_filters.h"

#include <gtest/gtest.h>

namespace spells {
namespace {

TEST(SpellFilters, SchoolsAdmitWhileASchoolNameOfTwoCharactersIsLeft) {
  // At level 3 a limit of 0 protects neither school, so the first occurrence of both names is cut.
  const std::vector<SchoolEntry> off = {{"Illusion", 0, false}, {"Alteration", 0, false}};
  struct Case {
    const char* schools;
    bool admitted;
  };
  const std::vector<Case> cases = {
      {"Illusion", false},              // nothing left
      {"Illusion, Alteration", false},  // ", " left
      {"Illusion,Alteration", false},   // "," left
      {"Illusion,,Alteration", false},  // ",," left
      {"Illusion, Ab", true},           // ", Ab": k = 2 lies below the length 4
      {"Illusion,X", false},            // ",X": k = 2 is the length
      {"Illusion, Evocation", true},
      {"", false},
      {"Illusion Illusion", true},  // only the first occurrence goes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SchoolsAdmit(off, c.schools, 3), c.admitted) << c.schools;
  }
}

TEST(SpellFilters, ADeselectedSchoolKeepsItsSpellsUpToItsLevel) {
  const std::vector<SchoolEntry> schools = {{"Divination", 4, false}};
  // The limit is inclusive: with a limit of 4, level 4 keeps the name in the text and level 5
  // loses it.
  EXPECT_TRUE(SchoolsAdmit(schools, "Divination", 4));
  EXPECT_FALSE(SchoolsAdmit(schools, "Divination", 5));
  // A selected school is not cut, so its limit of 0 does not matter at level 9.
  EXPECT_TRUE(SchoolsAdmit({{"Divination", 0, true}}, "Divination", 9));
}

TEST(SpellFilters, WorldAndSource) {
  EXPECT_TRUE(WorldAdmits("", "MK"));
  EXPECT_TRUE(WorldAdmits("MK,DS", "DS"));
  EXPECT_FALSE(WorldAdmits("MK", "DS"));
  EXPECT_FALSE(WorldAdmits("MK", ""));
  const std::vector<SourceEntry> books = {{"Codex", "COD", true}, {"Tome", "TOS", false}};
  EXPECT_TRUE(SourceAdmits(books, "COD"));
  // The book's code is looked for inside the spell's code, so COD is found in XCODX.
  EXPECT_TRUE(SourceAdmits(books, "XCODX"));
  EXPECT_FALSE(SourceAdmits(books, "TOS"));
  EXPECT_FALSE(SourceAdmits(books, ""));
}

}  // namespace
}  // namespace spells
