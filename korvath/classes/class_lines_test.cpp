/*
 * Checks how the lines of a class entry are read, above all when they are malformed: short rows,
 * missing closing marks, unreadable numbers and levels outside the table. Each test hands literal
 * text to one parser, so no state passes between tests. Parsers that fill a caller's table are
 * given a zeroed one, which lets an untouched row be told from a filled one. The last test also
 * chains two steps, feeding the parsed level counts into StoreLevelCounts.
 */
#include "korvath/classes/class_lines.h"

#include <gtest/gtest.h>

namespace classes {
namespace {

using Saves = std::array<std::int8_t, 5>;

// Names are cut to 20 characters and groups to 15. The cut comes after trimming, so "A class name
// longer " keeps its final blank. A field counts only when its ";" is there: "AA,DS" without one
// gives no world list, and "Loner" gives no name either.
TEST(ParseClassHeader, TrimmedNameGroupAndOptionalWorldList) {
  struct Case {
    const char* line;
    const char* name;
    const char* group;
    const char* worlds;
  };
  const Case cases[] = {
      {"Warrior ; Warrior ;", "Warrior", "Warrior", ""},
      {"Gladiator;Warrior; DS ;", "Gladiator", "Warrior", "DS"},
      {"Mage;Wizard;AA,DS", "Mage", "Wizard", ""},
      {"  A class name longer than twenty ;A group name too long;X;", "A class name longer ",
       "A group name to", "X"},
      {"Loner", "", "", ""},
  };
  for (const Case& c : cases) {
    const ClassHeader header = ParseClassHeader(c.line);
    EXPECT_EQ(header.name, c.name) << c.line;
    EXPECT_EQ(header.group, c.group) << c.line;
    EXPECT_EQ(header.worlds, c.worlds) << c.line;
  }
}

// On every line but the last, text after the final ";" is dropped. On the last line the "." closes
// the item as well, and a lone "." gives no item at all.
TEST(ParseAlignments, ItemsOverLinesAndNone) {
  EXPECT_EQ(ParseAlignments({"Lawful Good; Neutral Good;", " Chaotic Good."}),
            (std::vector<std::string>{"Lawful Good", "Neutral Good", "Chaotic Good"}));
  EXPECT_EQ(ParseAlignments({"Lawful Good; after the last is ignored", "True Neutral."}),
            (std::vector<std::string>{"Lawful Good", "True Neutral"}));
  EXPECT_TRUE(ParseAlignments({"."}).empty());
}

TEST(ParseNumberRow, FirstSemicolonClosesTheLastNumber) {
  EXPECT_EQ(ParseNumberRow("9,0, 0,0,0,0;", 6, "x"), (std::vector<std::int32_t>{9, 0, 0, 0, 0, 0}));
  // An unreadable "x" becomes 0 but keeps its place, so 4 and 5 do not shift. The closing 6 has no
  // mark after it and is lost, leaving 0.
  EXPECT_EQ(ParseNumberRow("9,3,x,4,5,6", 6, "x"), (std::vector<std::int32_t>{9, 3, 0, 4, 5, 0}));
  // A row that ends early is filled up with zeros to the requested count.
  EXPECT_EQ(ParseNumberRow("20,19,18;", 4, "x"), (std::vector<std::int32_t>{20, 19, 18, 0}));
}

// Index 0 stands for level 1, which needs no experience and stays 0. Skipping "x" puts 800 at
// index 3, the place right after 400.
TEST(ParseExperience, UnreadableItemsUseUpNoLevel) {
  const auto experience = ParseExperience({"200,400,x,800;"});
  EXPECT_EQ(experience[0], 0);
  EXPECT_EQ(experience[1], 200);
  EXPECT_EQ(experience[2], 400);
  EXPECT_EQ(experience[3], 800);
  EXPECT_EQ(experience[4], 0);
  // "trailing" has no comma after it, so it is dropped at the line's end and 16000 follows 8000
  // directly.
  const auto spread = ParseExperience({"2000, 4000,8000,trailing", " 16000;"});
  EXPECT_EQ(spread[3], 8000);
  EXPECT_EQ(spread[4], 16000);
  // Twenty-five items on as many lines are more than the table holds. Levels 2 to 20 take the
  // first nineteen, ending with 1900, and the remaining six are dropped.
  std::vector<std::string> many;
  for (int i = 1; i <= 25; ++i) many.push_back(std::to_string(i * 100) + ",");
  many.back().back() = ';';
  const auto full = ParseExperience(many);
  EXPECT_EQ(full[1], 100);
  EXPECT_EQ(full[19], 1900);
}

// The character just before the colon is never part of the last level. "1-12:" therefore reads as
// 1 to 1, and "1-2:" leaves an empty last level, which fills nothing. Levels past the table are
// cut off, so 18-25 fills 18 to 20.
TEST(ParseSavingThrows, LastLevelEndsOneCharacterBeforeTheColon) {
  struct Case {
    const char* line;
    int firstFilled, lastFilled;  // 0, 0 when nothing is filled
  };
  const Case cases[] = {
      {"1-2 :14,16,15,17,17;.", 1, 2},
      {"1-12:14,16,15,17,17;.", 1, 1},
      {"3-12 :14,16,15,17,17.", 3, 12},
      {"5-3 :14,16,15,17,17;.", 0, 0},
      {"14,16,15,17,17;.", 0, 0},
      {"18-25 :14,16,15,17,17;.", 18, 20},
      {"  0-1 :14,16,15,17,17;.", 1, 1},
      // An unreadable level is 0: a first level of 0 fills from level 1, a last one
      // of 0 lies below every first level.
      {"x-3 :14,16,15,17,17;.", 1, 3},
      {" -2 :14,16,15,17,17;.", 1, 2},
      {"1-x :14,16,15,17,17;.", 0, 0},
      {"1-2:14,16,15,17,17;.", 0, 0},
  };
  for (const Case& c : cases) {
    std::array<Saves, kLevels> saves{};
    ParseSavingThrows({c.line}, saves);
    for (int level = 1; level <= kLevels; ++level) {
      // For a case marked 0, 0 this is false at every level from 1 up, so the whole table must
      // have stayed zero.
      const bool filled = level >= c.firstFilled && level <= c.lastFilled;
      const Saves expected = filled ? Saves{14, 16, 15, 17, 17} : Saves{};
      EXPECT_EQ(saves[level - 1], expected) << c.line << " level " << level;
    }
  }
}

// Within an item an unreadable or absent save is 0 and the others keep their places: " 13
// ,15,x,16,;" gives 13, 15, 0, 16, 0. The last item may be closed by the final "." instead of ";".
TEST(ParseSavingThrows, SeveralItemsPerLineAndUnreadableSaves) {
  std::array<Saves, kLevels> saves{};
  ParseSavingThrows(
      {"1-2 :14,16,15,17,17; 3-4 : 13 ,15,x,16,;", "6-6 :9,9,9,9,9", "5-5 :1,2,3,4,5."}, saves);
  EXPECT_EQ(saves[1], (Saves{14, 16, 15, 17, 17}));
  EXPECT_EQ(saves[2], (Saves{13, 15, 0, 16, 0}));
  EXPECT_EQ(saves[4], (Saves{1, 2, 3, 4, 5}));
  EXPECT_EQ(saves[5], Saves{});  // an item not ended by ";" is lost
}

TEST(ParseNonweaponGroups, CodesOfThreeCharacters) {
  EXPECT_EQ(ParseNonweaponGroups("Gen,War;"), (std::vector<std::string>{"Gen", "War"}));
  // Longer codes are cut to three characters, and "Rogue" is ignored because it follows the ";".
  EXPECT_EQ(ParseNonweaponGroups("General, Warrior;Rogue"),
            (std::vector<std::string>{"Gen", "War"}));
  EXPECT_EQ(ParseNonweaponGroups("Gen,War"), (std::vector<std::string>{""}));
}

// The first letter is the character directly after the ninth ";", untrimmed, so a blank or even a
// ";" can land there. The second is the character after the next ";". A missing letter is a blank,
// and a ninth number without its ";" is 0.
TEST(ParseClassNumbers, NineNumbersThenTwoLetters) {
  struct Case {
    const char* line;
    std::uint8_t hitDie, thievingPointsPerLevel;
    char specialisation, secondWeapon;
  };
  const Case cases[] = {
      {"10;9;3;4;3;3;3;0;0;Y;N;", 10, 0, 'Y', 'N'},
      {"6;10;2;1;5;4;3;60;30;N;Y;", 6, 30, 'N', 'Y'},
      {"6;10;2;1;5;4;3;60;30; Y;y;", 6, 30, ' ', 'y'},
      {"6;10;2;1;5;4;3;60;30;;Y;", 6, 30, ';', 'Y'},
      {"6;10;2;1;5;4;3;60;30;Y", 6, 30, 'Y', ' '},
      {"6;10;2;1;5;4;3;60;30", 6, 0, ' ', ' '},
      {"x;10;2;1;5;4;3;60;30;Y;Y;", 0, 30, 'Y', 'Y'},
  };
  for (const Case& c : cases) {
    ClassEntry entry;
    ParseClassNumbers(c.line, entry);
    EXPECT_EQ(entry.hitDie, c.hitDie) << c.line;
    EXPECT_EQ(entry.thievingPointsPerLevel, c.thievingPointsPerLevel) << c.line;
    EXPECT_EQ(entry.specialisationLetter, c.specialisation) << c.line;
    EXPECT_EQ(entry.secondWeaponLetter, c.secondWeapon) << c.line;
  }
  ClassEntry entry;
  ParseClassNumbers("10;9;3;4;3;3;3;60;30;N;N;", entry);
  EXPECT_EQ(std::vector<int>({entry.hitDieLevels, entry.fixedHitPoints, entry.weaponSlots,
                              entry.weaponSlotLevels, entry.nonweaponSlots,
                              entry.nonweaponSlotLevels, entry.thievingPoints}),
            (std::vector<int>{9, 3, 4, 3, 3, 3, 60}));
}

// Here ";" does not stand in for the last comma, unlike in ParseNumberRow, so the final 20 of the
// second line is read as 0.
TEST(ParseThievingBase, EveryNumberClosedByAComma) {
  using Base = std::array<std::int16_t, 8>;
  EXPECT_EQ(ParseThievingBase("15,10,5,10,5,15,60,0,"), (Base{15, 10, 5, 10, 5, 15, 60, 0}));
  EXPECT_EQ(ParseThievingBase("15,10,5,10,5,15,60,20;"), (Base{15, 10, 5, 10, 5, 15, 60, 0}));
}

TEST(ParseOppositionSchools, TextBeforeTheFirstDot) {
  EXPECT_EQ(ParseOppositionSchools("Necromancy, Illusion."), "Necromancy, Illusion");
  EXPECT_EQ(ParseOppositionSchools("."), "");
  EXPECT_EQ(ParseOppositionSchools("Necromancy"), "");
  EXPECT_EQ(ParseOppositionSchools(std::string(50, 'a') + "."), std::string(40, 'a'));
}

// Blanks around a level are accepted. The items for "x" and 21 are skipped only up to their own
// ";", so level 3 on the same line as "x" is still read and four of the six items remain.
TEST(ParseLevelCounts, ItemsOfSeveralLinesAndSkippedLevels) {
  const auto items = ParseLevelCounts(
      {"1:1,0,0,0,0,0,0,0,0; 2 :2, 0,0,0,0,0,0,0,0;", "x:9,9,9,9,9,9,9,9,9;3:2,1,0,0,0,0,0,0,0;",
       "21:1,1,1,1,1,1,1,1,1; 4:3,2,1,0,0,0,0,0,0."},
      9);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].level, 1);
  EXPECT_EQ(items[1].level, 2);
  EXPECT_EQ(items[1].counts, (std::vector<std::uint8_t>{2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(items[2].level, 3);
  EXPECT_EQ(items[3].level, 4);
  EXPECT_EQ(items[3].counts, (std::vector<std::uint8_t>{3, 2, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(ParseLevelCounts({"."}, 9).empty());

  // "1.5" is no whole number, so row 0 stays zero. Level 2 goes to row 1, with its unreadable
  // fourth count stored as 0.
  std::array<std::array<std::uint8_t, 4>, kLevels> psionics{};
  StoreLevelCounts(ParseLevelCounts({"1.5:1,1,1,1; 2:1,2,3,x;."}, 4), psionics);
  EXPECT_EQ(psionics[0], (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(psionics[1], (std::array<std::uint8_t, 4>{1, 2, 3, 0}));
}

}  // namespace
}  // namespace classes
