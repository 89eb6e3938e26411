/*
 * Checks each line parser on its own with tables of short lines, including the odd forms that real
 * files may hold: missing separators, stray blanks, text beyond the length limits and unreadable
 * numbers. No LineNotes is passed in, so only the resulting values are compared, not the messages.
 * The expected values record which default applies and where a cut falls.
 */
#include "korvath/races/race_lines.h"

#include <gtest/gtest.h>

namespace races {
namespace {

TEST(ParseRaceHeader, NameSizeAndWorldList) {
  struct Case {
    const char* line;
    const char* name;
    char size;
    const char* worlds;
  };
  // "Half-Giant" has no ";" after its world list, so the list is empty and not "DS". In "Nameless"
  // no ";" is found at all: the name stays empty and the size is simply the first character. Names
  // and world lists are cut at 20 characters.
  const Case cases[] = {
      {"Dwarf ;S;DS;", "Dwarf ", 'S', "DS"},
      {"Elf;  M  ;AA,DS;rest", "Elf", 'M', "AA,DS"},
      {"Half-Giant;L;DS", "Half-Giant", 'L', ""},
      {"A race name longer than twenty;M;AA;", "A race name longer t", 'M', "AA"},
      {"Gnome;S;A world list much too long;", "Gnome", 'S', "A world list much to"},
      {"Nameless", "", 'N', ""},
  };
  for (const Case& c : cases) {
    const RaceHeader header = ParseRaceHeader(c.line);
    EXPECT_EQ(header.name, c.name) << c.line;
    EXPECT_EQ(header.size, c.size) << c.line;
    EXPECT_EQ(header.worlds, c.worlds) << c.line;
  }
}

TEST(ParseAttributeLimits, ExceptionalStrengthLetter) {
  struct Case {
    const char* line;
    bool exceptional;
  };
  // No ";" at all allows exceptional strength, while a ";" with nothing behind it forbids it. Case
  // and leading blanks don't matter, nor does text after the first letter.
  const Case cases[] = {
      {"3/18,3/18,3/18,3/18,3/18,3/18", true},   {"3/18,3/18,3/18,3/18,3/18,3/18;n", false},
      {"3/18,3/18,3/18,3/18,3/18,3/18;Y", true}, {"3/18,3/18,3/18,3/18,3/18,3/18; y", true},
      {"3/18,3/18,3/18,3/18,3/18,3/18;", false}, {"3/18,3/18,3/18,3/18,3/18,3/18; Yes", true},
  };
  for (const Case& c : cases) {
    RaceEntry race;
    ParseAttributeLimits(c.line, race);
    EXPECT_EQ(race.allowsExceptionalStrength, c.exceptional) << c.line;
    EXPECT_EQ(race.attributeMaximum[5], 18) << c.line;
  }
}

TEST(ParseAttributeLimits, PairsAndTheirDefaults) {
  struct Case {
    const char* line;
    std::array<std::int8_t, 6> minimum;
    std::array<std::int8_t, 6> maximum;
  };
  // In the first line the last maximum, 16, differs from the default 18, which shows that the ";"
  // closes it. "$" marks a hexadecimal number, so "$A/$10" reads as 10 and 16. A bare "/" gives
  // both defaults.
  const Case cases[] = {
      {"8/18,3/17,11/18,3/18,3/18,3/16;Y", {8, 3, 11, 3, 3, 3}, {18, 17, 18, 18, 18, 16}},
      // A blank before the digits is allowed, one after them makes the number unreadable.
      {"8/ 17,8 /17,x/y,/,4/19,5/20", {8, 3, 3, 3, 4, 5}, {17, 17, 18, 18, 19, 20}},
      {"$A/$10,3/18,3/18,3/18,3/18,3/18", {10, 3, 3, 3, 3, 3}, {16, 18, 18, 18, 18, 18}},
      // A short line leaves the missing pairs at their defaults.
      {"9/12", {9, 3, 3, 3, 3, 3}, {12, 18, 18, 18, 18, 18}},
  };
  for (const Case& c : cases) {
    RaceEntry race;
    ParseAttributeLimits(c.line, race);
    EXPECT_EQ(race.attributeMinimum, c.minimum) << c.line;
    EXPECT_EQ(race.attributeMaximum, c.maximum) << c.line;
  }
}

TEST(ParseAdjustments, AdjustmentsAndExperiencePercentage) {
  struct Case {
    const char* line;
    std::array<std::int8_t, 6> adjustment;
    std::int16_t percent;
  };
  // In "+2,-2,x,,1 ,-1" the letter, the empty field and the "1 " each become 0, and the -1 behind
  // them still lands in the last place.
  const Case cases[] = {
      {"0,+1,0,0,-1,0;10;", {0, 1, 0, 0, -1, 0}, 10},
      {"0,0,0,0,0,0;10", {0, 0, 0, 0, 0, 0}, 1},  // the last character is always dropped
      {"+2,-2,x,,1 ,-1", {2, -2, 0, 0, 0, -1}, 0},
      {"1,1,1,1,1,1;-5;", {1, 1, 1, 1, 1, 1}, -5},
      {"1,1,1,1,1,1;+15;", {1, 1, 1, 1, 1, 1}, 15},
      {"1,1,1,1,1,1;;", {1, 1, 1, 1, 1, 1}, 0},
      {"1,1,1,1,1,1;x5;", {1, 1, 1, 1, 1, 1}, 0},
      {"-1,-2", {-1, -2, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    RaceEntry race;
    // Starts at a value no case expects, so a line without a ";" must really reset it to 0.
    race.experiencePercent = 99;
    ParseAdjustments(c.line, race);
    EXPECT_EQ(race.attributeAdjustment, c.adjustment) << c.line;
    EXPECT_EQ(race.experiencePercent, c.percent) << c.line;
  }
}

TEST(ParseClassLimits, ItemsAndLevelLimits) {
  struct Case {
    const char* item;
    const char* name;
    int limit;
  };
  // At most two characters after the "(" are read, so "123" gives 12, while " 7" is read as 7
  // because a leading blank is allowed. An empty, negative or unreadable limit gives 20. In the
  // last case the cut to 20 characters removes the "(10)" before it is looked at.
  const Case cases[] = {
      {"Warrior(12);", "Warrior", 12},
      {"Warrior;", "Warrior", 20},
      {"Warrior(x);", "Warrior", 20},
      {"Warrior(123);", "Warrior", 12},
      {"Warrior(5);", "Warrior", 5},
      {"Warrior ( 7);", "Warrior ", 7},
      {"Warrior();", "Warrior", 20},
      {"   Priest(9) ;", "Priest", 9},
      {"Warrior(-3);", "Warrior", 20},
      {";", "", 20},
      {"A very long class name(10);", "A very long class na", 20},
  };
  for (const Case& c : cases) {
    // Each case is a block of one line that must give exactly one item, even for a lone ";".
    const auto limits = ParseClassLimits({c.item});
    ASSERT_EQ(limits.size(), 1u) << c.item;
    EXPECT_EQ(limits[0].name, c.name) << c.item;
    EXPECT_EQ(limits[0].levelLimit, c.limit) << c.item;
  }
}

TEST(ParseClassLimits, AnItemNotClosedByACommaIsLost) {
  // "Priest" has no "," behind it and an item does not run on into the next line, so it is
  // dropped.
  const auto limits = ParseClassLimits({"Warrior, Priest", "Wizard;"});
  EXPECT_EQ(limits, (std::vector<RaceClass>{{"Warrior", 20}, {"Wizard", 20}}));
  // The ";" closes "Bard" as a "," would, and "ignored" is lost because nothing closes it.
  const auto spread = ParseClassLimits({"Warrior(15), Priest(10),", " Thief,Bard;ignored"});
  EXPECT_EQ(spread,
            (std::vector<RaceClass>{{"Warrior", 15}, {"Priest", 10}, {"Thief", 20}, {"Bard", 20}}));
}

TEST(ParseClassAliases, AliasesMembersAndTheEmptyList) {
  EXPECT_TRUE(ParseClassAliases({"."}).empty());
  // The item before the "." is only blanks, which trimming leaves empty, so it counts as an empty
  // list too.
  EXPECT_TRUE(ParseClassAliases({"   ."}).empty());
  // Aliases are separated by ";", so the commas inside "Warrior,Paladin" stay part of the members.
  // The blanks before "=" and before "Rogue" are trimmed.
  const auto aliases =
      ParseClassAliases({"Fighter   =Warrior,Paladin;  Rogue=Thief,Bard;", "Mage=Wizard."});
  EXPECT_EQ(aliases,
            (std::vector<ClassAlias>{
                {"Fighter", "Warrior,Paladin"}, {"Rogue", "Thief,Bard"}, {"Mage", "Wizard"}}));
  const auto cut = ParseClassAliases({"An alias too long=Warrior."});
  // The size is checked with ASSERT because the next line reads the first element.
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].alias, "An alias t");
}

TEST(ParseClassCombinations, ItemsAndTheEmptyList) {
  EXPECT_TRUE(ParseClassCombinations({";"}).empty());
  // The list runs on over two lines because each of its lines ends in a separator; the blank after
  // a "," is not part of the item.
  EXPECT_EQ(ParseClassCombinations({"Warrior/Wizard, Thief/Warrior,", "Priest/Warrior;"}),
            (std::vector<std::string>{"Warrior/Wizard", "Thief/Warrior", "Priest/Warrior"}));
}

TEST(ParseThievingAdjustments, SignedNumbersWithDefaults) {
  using Adjustments = std::array<std::int16_t, 8>;
  EXPECT_EQ(ParseThievingAdjustments("0,+10,+15,0,0,0,-10,-5"),
            (Adjustments{0, 10, 15, 0, 0, 0, -10, -5}));
  // A lone "-" is no number and becomes 0 like the "x", the 7 keeps its fourth place, and the four
  // missing fields are 0.
  EXPECT_EQ(ParseThievingAdjustments("5,x,-,7"), (Adjustments{5, 0, 0, 7, 0, 0, 0, 0}));
  EXPECT_EQ(ParseThievingAdjustments(""), Adjustments{});
}

}  // namespace
}  // namespace races
