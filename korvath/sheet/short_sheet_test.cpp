/*
 * Checks the parts of the short sheet that depend on the character: which spell and psionic lines
 * appear, and where blank lines fall around the spell list. Each test finds a known line and
 * compares the lines right after it, so changes elsewhere on the sheet do not disturb it.
 */
#include "korvath/sheet/short_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

using Lines = std::vector<std::string>;
using test_characters::Bars;

// The sheet's own heading is local to its source file, so a change to the text there has to be
// repeated here.
constexpr const char* kSpellHeading =
    "Spells :                                    Level   Source               Page ";

// The lines that follow the first line equal to `line`, up to `count` of them.
Lines LinesAfter(const Lines& lines, const std::string& line, std::size_t count) {
  auto found = std::find(lines.begin(), lines.end(), line);
  // A missing line gives an empty list, so the comparison fails plainly instead of stepping past
  // the end.
  if (found == lines.end()) return {};
  ++found;
  return Lines(found, found + std::min<std::ptrdiff_t>(count, lines.end() - found));
}

TEST(ShortSheet, WritesSpellCountsThenPsionicsAfterTheAttributes) {
  character::Character c = test_characters::Multiclass();
  c.priestSpellsPerLevel = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // levels 8 and 9 are never written
  c.psionicPowers = {1, 0, 12, 1};
  const Lines expected = {
      "",
      "Spells :",
      Bars("Level  : 1|2|3|4|5|6|7|8|9"),
      Bars("Wizard : 2|0|0|0|0|0|0|0|0"),
      Bars("Priest : 1|2|3|4|5|6|7"),
      "Psionic Powers :",
      "Disciplines :  1 Sciences :  0 Devotions : 12 Defense Modes :  1",
      "",
      Bars("Weapon Proficiencies :                | Non-Weapon Proficiencies :"),
  };
  // Charisma is the last attribute. The first blank line expected is the one that closes the
  // attributes, and the later one closes the spell block.
  EXPECT_EQ(LinesAfter(ShortSheetLines(c), "Charisma     : 12", expected.size()), expected);
}

TEST(ShortSheet, SetsTheSpellListApartByAnEmptyLineOnlyAfterThievingSkills) {
  character::Character c = test_characters::Fighter();
  c.spells = {test_characters::Spell("Light", 1, "Player's Handbook", 172)};
  // The heading comes directly after the slots line, and the closing code directly after the only
  // spell.
  const Lines afterSlots = {
      kSpellHeading,
      "",
      "Light                                         1     Player's Handbook    172",
      "\xC8",
  };
  EXPECT_EQ(LinesAfter(ShortSheetLines(c), Bars("  Slots left : 1                      |  "), 4),
            afterSlots);

  // One skill other than 0 brings in the whole section, down to its last label, which still reads
  // 0.
  c.thievingSkills[0] = 15;
  const Lines afterSkills = {"", kSpellHeading, ""};
  EXPECT_EQ(LinesAfter(ShortSheetLines(c), "Read Languages    :   0", 3), afterSkills);
}

}  // namespace
}  // namespace sheet
