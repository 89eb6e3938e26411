/*
 * Checks the layout of the long sheet, above all that each rule has its junctions where the blocks
 * around it need them. The expected rules are drawn here by hand from their character codes, so a
 * wrong code in the sheet's own rules cannot cancel itself out. Small helpers find a line by its
 * label and cut out its left side, right side or inside. Each test starts from a ready-made
 * character and changes only the fields that bring up the block or value it looks at.
 */
#include "korvath/sheet/long_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

using Lines = std::vector<std::string>;
using test_characters::MakeClass;

// A 78-column rule drawn by hand: its ends, its fill and its junctions (column, code).
std::string Rule(char first, char fill, char last,
                 std::initializer_list<std::pair<int, char>> junctions) {
  // One end, 76 fill characters and the other end make 78. Columns count from 1, so a junction in
  // column 39 goes to index 38.
  std::string line = first + std::string(76, fill) + last;
  for (const auto& [column, code] : junctions) line[column - 1] = code;
  return line;
}

// The line whose text, after its frame character, starts with the label.
std::string LineWith(const Lines& lines, const std::string& label) {
  // Takes the first match and sees only text right after the frame, so a label from the right
  // column is never found. A missing line comes back empty; cutting a side from it makes substr
  // throw, which fails the test.
  const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.compare(1, label.size(), label) == 0;
  });
  return found == lines.end() ? std::string() : *found;
}

// Returns lines.size() when the line is absent, which is why callers check the result with
// ASSERT_LT before using it as an index.
std::size_t IndexOf(const Lines& lines, const std::string& line) {
  return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

std::string WithoutTrailingBlanks(std::string text) {
  // For a text of blanks only, npos + 1 is 0 and everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The sides of a two-column line and the inside of a boxed line, trailing blanks dropped.
std::string LeftSide(const std::string& line) {
  // Index 0 is the frame and index 38 the middle line, so the left side is the 37 characters
  // between them.
  return WithoutTrailingBlanks(line.substr(1, 37));
}
std::string RightSide(const std::string& line) {
  // Starts after the middle line and drops the closing frame: 38 characters on a line of 78.
  // Counting from the line's own size keeps this right for overlong lines.
  return WithoutTrailingBlanks(line.substr(39, line.size() - 40));
}
std::string Inside(const std::string& line) {
  return WithoutTrailingBlanks(line.substr(1, line.size() - 2));
}

// The rule lines of the sheet in order, each by its name.
std::vector<std::string> RuleNames(const Lines& lines) {
  // A line must equal one of these in full, so a junction that is one column off counts as
  // unknown.
  const std::pair<const char*, std::string> kRules[] = {
      {"top", Rule('\xC9', '\xCD', '\xBB', {})},
      {"split", Rule('\xC7', '\xC4', '\xB6', {{39, '\xC2'}})},
      {"cross", Rule('\xC7', '\xC4', '\xB6', {{39, '\xC5'}})},
      {"join", Rule('\xC7', '\xC4', '\xB6', {{39, '\xC1'}})},
      {"plain", Rule('\xC7', '\xC4', '\xB6', {})},
      {"spell-open", Rule('\xC7', '\xC4', '\xB6', {{43, '\xC2'}, {51, '\xC2'}})},
      {"join-spell-open", Rule('\xC7', '\xC4', '\xB6', {{39, '\xC1'}, {43, '\xC2'}, {51, '\xC2'}})},
      {"spell-cross", Rule('\xC7', '\xC4', '\xB6', {{43, '\xC5'}, {51, '\xC5'}})},
      {"bottom-spells", Rule('\xC8', '\xCD', '\xBC', {{43, '\xCF'}, {51, '\xCF'}})},
      {"bottom-plain", Rule('\xC8', '\xCD', '\xBC', {})},
      {"bottom-split", Rule('\xC8', '\xCD', '\xBC', {{39, '\xCF'}})},
  };
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    // Text lines start with the double vertical bar. Whatever starts otherwise is taken for a
    // rule, so a damaged one turns up in the list by name instead of vanishing.
    if (line[0] == '\xBA') continue;
    std::string name = "unknown rule";
    for (const auto& [ruleName, rule] : kRules) {
      if (line == rule) name = ruleName;
    }
    names.push_back(name);
  }
  return names;
}

// Each flag brings up one block on an otherwise plain Fighter; rules is the whole expected
// sequence from top to bottom.
struct RuleCase {
  const char* what;
  bool wizardSpells, psionics, thievingSkills, notes, spellList;
  std::vector<std::string> rules;
};

TEST(LongSheet, PutsEachRuleWhereTheBlocksMeet) {
  // The three rules of the ability block are the same in all cases. Without spell counts one more
  // cross comes before them, making four in a row.
  const std::vector<std::string> ability = {"cross", "cross", "cross"};
  // Puts the fixed start and the ability rules round the two parts that vary: the rules at the
  // spell counts and those after the proficiencies.
  const auto rules = [&](std::vector<std::string> counts, std::vector<std::string> tail) {
    std::vector<std::string> all = {"top", "split"};
    all.insert(all.end(), counts.begin(), counts.end());
    all.insert(all.end(), ability.begin(), ability.end());
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
  };
  const RuleCase cases[] = {
      {"nothing below the proficiencies", false, false, false, false, false,
       rules({"cross"}, {"bottom-split"})},
      {"psionics alone", false, true, false, false, false,
       rules({"join", "split"}, {"bottom-split"})},
      {"spell counts and psionics", true, true, false, false, false,
       rules({"join", "plain", "split"}, {"bottom-split"})},
      {"thieving skills", false, false, true, false, false,
       rules({"cross"}, {"join", "bottom-plain"})},
      {"notes", false, false, false, true, false, rules({"cross"}, {"join", "bottom-plain"})},
      {"skills and notes", false, false, true, true, false,
       rules({"cross"}, {"join", "plain", "bottom-plain"})},
      {"spell list", false, false, false, false, true,
       rules({"cross"}, {"join-spell-open", "spell-cross", "bottom-spells"})},
      {"skills and spell list", false, false, true, false, true,
       rules({"cross"}, {"join", "spell-open", "spell-cross", "bottom-spells"})},
      {"notes and spell list", false, false, false, true, true,
       rules({"cross"}, {"join", "spell-open", "spell-cross", "bottom-spells"})},
      {"skills, notes and spell list", false, false, true, true, true,
       rules({"cross"}, {"join", "plain", "spell-open", "spell-cross", "bottom-spells"})},
  };
  for (const RuleCase& rc : cases) {
    character::Character c = test_characters::Fighter();
    // One nonzero entry is enough to bring up each of these blocks, and a class description is
    // enough for the notes.
    if (rc.wizardSpells) c.wizardSpellsPerLevel[0] = 1;
    if (rc.psionics) c.psionicPowers[0] = 1;
    if (rc.thievingSkills) c.thievingSkills[7] = 5;
    if (rc.notes) c.classes[0].description = {"Fights well."};
    if (rc.spellList) c.spells = {test_characters::Spell("Light", 1, "Player's Handbook", 172)};
    EXPECT_EQ(RuleNames(LongSheetLines(c)), rc.rules) << rc.what;
  }
}

TEST(LongSheet, WritesSpellImmunityByLevel) {
  const std::pair<int, const char*> cases[] = {
      {0, "  Spell Immunity   :  -"},      {1, "  Spell Immunity   : 1st-lvl"},
      {2, "  Spell Immunity   : 2nd-lvl"}, {3, "  Spell Immunity   : 3rd-lvl"},
      {4, "  Spell Immunity   : 4th-lvl"}, {7, "  Spell Immunity   : 7th-lvl"},
  };
  for (const auto& [level, written] : cases) {
    character::Character c = test_characters::Fighter();
    c.abilityModifiers.spellImmunity = static_cast<std::int16_t>(level);
    // Spell Immunity stands on the right of the Max. Press row, so the row is looked up by its
    // left label.
    EXPECT_EQ(RightSide(LineWith(LongSheetLines(c), "  Max. Press")), written);
  }
}

TEST(LongSheet, WritesRegenerationAsTurnsPerPoint) {
  // The number is how many turns one point takes: 6 is written 1/6 turns, and only 1 has the
  // singular.
  const std::pair<int, const char*> cases[] = {
      {0, "  Regeneration     : Nil"},
      {1, "  Regeneration     : 1/1 turn"},
      {6, "  Regeneration     : 1/6 turns"},
  };
  for (const auto& [turns, written] : cases) {
    character::Character c = test_characters::Fighter();
    c.abilityModifiers.regeneration = static_cast<std::int16_t>(turns);
    EXPECT_EQ(LeftSide(LineWith(LongSheetLines(c), "  Regeneration")), written);
  }
}

TEST(LongSheet, WritesTheOpenDoorsLockedValueOnlyAboveZero) {
  character::Character c = test_characters::Fighter();
  // The Fighter opens doors on 9 and has no value for locked ones, so no brackets appear until the
  // field is set below.
  EXPECT_EQ(LeftSide(LineWith(LongSheetLines(c), "  Open Doors")), "  Open Doors       : 9");
  c.abilityModifiers.openLockedDoors = 3;
  EXPECT_EQ(LeftSide(LineWith(LongSheetLines(c), "  Open Doors")), "  Open Doors       : 9(3)");
}

TEST(LongSheet, WritesWizardAndPriestCountsThenPsionicsBetweenJoinAndSplit) {
  character::Character c = test_characters::Multiclass();
  c.priestSpellsPerLevel = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // levels 8 and 9 are never written
  c.psionicPowers = {1, 0, 12, 1};
  const Lines lines = LongSheetLines(c);
  // Charisma is the last row of the attributes, so the line after it is the rule that opens the
  // spell counts.
  const std::size_t join = IndexOf(lines, LineWith(lines, "  Charisma")) + 1;
  // join + 8 is the furthest line read below. The check also catches a missing Charisma row, whose
  // index would be past the end.
  ASSERT_LT(join + 8, lines.size());
  EXPECT_EQ(lines[join], Rule('\xC7', '\xC4', '\xB6', {{39, '\xC1'}}));
  EXPECT_EQ(Inside(lines[join + 1]), "  Spells :");
  EXPECT_EQ(Inside(lines[join + 2]), test_characters::Bars("  Level  : 1|2|3|4|5|6|7|8|9"));
  EXPECT_EQ(Inside(lines[join + 3]), test_characters::Bars("  Wizard : 2|0|0|0|0|0|0|0|0"));
  // The priest row ends after seven levels although nine counts were set, while the level and
  // wizard rows go on to nine.
  EXPECT_EQ(Inside(lines[join + 4]), test_characters::Bars("  Priest : 1|2|3|4|5|6|7"));
  EXPECT_EQ(lines[join + 5], Rule('\xC7', '\xC4', '\xB6', {}));
  EXPECT_EQ(Inside(lines[join + 6]), "  Psionic Powers :");
  // A zero count is written like the others, so the four headings stay in place.
  EXPECT_EQ(Inside(lines[join + 7]),
            "   Disciplines :  1 Sciences :  0 Devotions : 12 Defense Modes :  1");
  EXPECT_EQ(lines[join + 8], Rule('\xC7', '\xC4', '\xB6', {{39, '\xC2'}}));
}

TEST(LongSheet, OpensTheSpellListWithAJoinWhenNoBoxPrecedesIt) {
  character::Character c = test_characters::Fighter();
  c.spells = {test_characters::Spell("Light", 1, "Player's Handbook", 172)};
  const Lines lines = LongSheetLines(c);
  const std::size_t open =
      IndexOf(lines, Rule('\xC7', '\xC4', '\xB6', {{39, '\xC1'}, {43, '\xC2'}, {51, '\xC2'}}));
  ASSERT_LT(open, lines.size());
  // The proficiencies end with the slots line and a blank line, so the slots are two lines above
  // the rule.
  EXPECT_EQ(LeftSide(lines[open - 2]), "  Slots left : 1");
  EXPECT_EQ(lines.back(), Rule('\xC8', '\xCD', '\xBC', {{43, '\xCF'}, {51, '\xCF'}}));
}

TEST(LongSheet, WritesOverlongLinesUncutWithTheirClosingFrame) {
  character::Character c = test_characters::Fighter();
  // The three classes make 88 characters with their label, 12 more than the 76 inside the frame.
  // The frame moves out and the text is not cut.
  c.classes = {MakeClass("Illusionist-Warlock", classes::kWizard, 10),
               MakeClass("Weaponmaster-Knight", classes::kWarrior, 10),
               MakeClass("Shadow-Dancer-Thief", classes::kRogue, 10)};
  c.nonweaponProficiencies = {
      test_characters::Nonweapon("Ancient History and Languages", 1, "Int -2")};
  const Lines lines = LongSheetLines(c);
  EXPECT_EQ(LineWith(lines, "  Class(es)"),
            "\xBA  Class(es)    : Illusionist-Warlock(10),Weaponmaster-Knight(10),"
            "Shadow-Dancer-Thief(10)\xBA");
  const std::string proficiency = LineWith(lines, "  2 Long Sword(sp)");
  // Index 37 is the last blank of the left side, so the middle line is still in column 39. The
  // right text is 40 characters against room for 38 and pushes only the closing frame outwards.
  EXPECT_EQ(proficiency.substr(37), " \xB3  1 Ancient History and Languages Int -2\xBA");
}

}  // namespace
}  // namespace sheet
