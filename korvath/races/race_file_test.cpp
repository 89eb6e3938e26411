/*
 * Runs ParseRaces over whole files: two complete races, a file with an unreadable value, files cut
 * after each line, and files that end early. The sample text mixes full and minimal blocks, so
 * that Dwarf shows the values being read and Human shows what short or empty blocks turn into.
 */
#include "korvath/races/race_file.h"

#include <gtest/gtest.h>

namespace races {
namespace {

// Two races as a game group writes them, with comments between races.
constexpr const char* kTwoRaces =
    "# Races of the test worlds\r\n"
    "\r\n"
    "Dwarf ;S;AA,DS;   # short and stout\r\n"
    "A stout folk of the hills.   \r\n"
    "  # not a comment inside a race\r\n"
    ".  \r\n"
    "8/18,3/17,11/18,3/18,3/18,3/16;Y\r\n"
    "0,0,+1,0,0,-1;10;\r\n"
    "Warrior(15), Priest(10),\r\n"
    "Thief;\r\n"
    "Fighter=Warrior,Paladin.\r\n"
    "Fighter/Thief;\r\n"
    "0,+10,+15,0,0,0,-10,-5\r\n"
    "   \r\n"
    "  Human;M;AA;\r\n"
    "\r\n"
    "Everyone else.\r\n"
    ".\r\n"
    "3/18,3/18,3/18,3/18,3/18,3/18\r\n"
    "0,0,0,0,0,0\r\n"
    "Warrior,Wizard,\r\n"
    "Priest;\r\n"
    ".\r\n"
    ";\r\n"
    "0,0,0,0,0,0,0,0\r\n";

TEST(ParseRaces, ReadsEveryBlockOfEachRaceInFileOrder) {
  text::Diagnostics diagnostics;
  const auto races = ParseRaces(kTwoRaces, &diagnostics);
  EXPECT_TRUE(diagnostics.entries().empty());
  ASSERT_EQ(races.size(), 2u);
  const RaceEntry& dwarf = races[0].race;
  // The blank before the ";" belongs to the name, while the blanks before "Human" in the second
  // header do not.
  EXPECT_EQ(dwarf.name, "Dwarf ");
  EXPECT_EQ(dwarf.size, 'S');
  EXPECT_EQ(races[0].worlds, "AA,DS");
  // Trailing blanks are gone and leading ones stay. The "#" line is kept because comments count
  // only between races.
  EXPECT_EQ(dwarf.description, (std::vector<std::string>{"A stout folk of the hills.",
                                                         "  # not a comment inside a race"}));
  EXPECT_EQ(dwarf.attributeMinimum, (std::array<std::int8_t, 6>{8, 3, 11, 3, 3, 3}));
  EXPECT_EQ(dwarf.attributeMaximum, (std::array<std::int8_t, 6>{18, 17, 18, 18, 18, 16}));
  EXPECT_TRUE(dwarf.allowsExceptionalStrength);
  EXPECT_EQ(dwarf.attributeAdjustment, (std::array<std::int8_t, 6>{0, 0, 1, 0, 0, -1}));
  // The text after the first ";" is "10;", and its last character is dropped before the number is
  // read.
  EXPECT_EQ(dwarf.experiencePercent, 10);
  EXPECT_EQ(dwarf.classLimits,
            (std::vector<RaceClass>{{"Warrior", 15}, {"Priest", 10}, {"Thief", 20}}));
  EXPECT_EQ(dwarf.classAliases, (std::vector<ClassAlias>{{"Fighter", "Warrior,Paladin"}}));
  EXPECT_EQ(dwarf.classCombinations, (std::vector<std::string>{"Fighter/Thief"}));
  EXPECT_EQ(dwarf.thievingAdjustment, (std::array<std::int16_t, 8>{0, 10, 15, 0, 0, 0, -10, -5}));

  const RaceEntry& human = races[1].race;
  EXPECT_EQ(human.name, "Human");
  EXPECT_EQ(races[1].worlds, "AA");
  EXPECT_TRUE(human.description.empty());  // its first description line is empty
  // Human's limits line has no ";", which allows exceptional strength; its adjustments line has
  // none either, which leaves the percentage at 0.
  EXPECT_TRUE(human.allowsExceptionalStrength);
  EXPECT_EQ(human.experiencePercent, 0);
  EXPECT_EQ(human.classLimits,
            (std::vector<RaceClass>{{"Warrior", 20}, {"Wizard", 20}, {"Priest", 20}}));
  // A line holding only "." or ";" stands for an empty list, not for a list with one empty item.
  EXPECT_TRUE(human.classAliases.empty());
  EXPECT_TRUE(human.classCombinations.empty());
}

TEST(ParseRaces, ReportsDefaultsWithFileAndLine) {
  text::Diagnostics diagnostics;
  ParseRaces(
      "Elf;M;AA;\n.\n3/18,3/18,3/18,3/18,3/18,3/18\n0,0,0,0,0,0\nWizard(x);\n.\n;\n"
      "0,0,0,0,0,0,0,0\n",
      &diagnostics);
  ASSERT_EQ(diagnostics.entries().size(), 1u);
  EXPECT_EQ(diagnostics.entries()[0].file, "races.txt");
  EXPECT_EQ(diagnostics.entries()[0].line, 5);
  EXPECT_EQ(diagnostics.entries()[0].message, "level limit \"x\" unreadable: 20 taken");
}

bool ReportsEndInsideRace(const text::Diagnostics& diagnostics) {
  for (const auto& entry : diagnostics.entries()) {
    // Only the start is compared, because the race's name follows in the message.
    if (entry.message.starts_with("file ends inside race")) return true;
  }
  return false;
}

// A file cut after any of its lines ends the reading with the complete races before the cut.
TEST(ParseRaces, AFileEndingInsideARaceEndsTheReading) {
  const std::string file = kTwoRaces;
  const std::size_t dwarfStart = file.find("Dwarf");
  // The newline of Dwarf's thieving line, its last one. A cut exactly there leaves the race
  // complete, hence the ">=" below.
  const std::size_t dwarfEnd = file.find('\n', file.find("0,+10"));
  const std::size_t humanStart = file.find("  Human");
  // Steps from newline to newline and stops before the final one, where nothing would be cut off.
  for (std::size_t cut = file.find('\n'); cut + 1 < file.size(); cut = file.find('\n', cut + 1)) {
    const std::string truncated = file.substr(0, cut + 1);
    text::Diagnostics diagnostics;
    const auto races = ParseRaces(truncated, &diagnostics);
    ASSERT_EQ(races.size(), cut >= dwarfEnd ? 1u : 0u) << truncated;
    // A cut on the blank line between the races lies after dwarfEnd and before humanStart, so it
    // must not be reported.
    const bool insideRace = (cut > dwarfStart && cut < dwarfEnd) || cut > humanStart;
    EXPECT_EQ(ReportsEndInsideRace(diagnostics), insideRace) << truncated;
  }
}

TEST(ParseRaces, AHeaderOnTheLastLineStartsNoRace) {
  EXPECT_TRUE(ParseRaces("Dwarf;S;DS;").empty());
  EXPECT_TRUE(ParseRaces("# only comments\n\n   # more\n").empty());
}

TEST(ParseRaces, CtrlZEndsTheFile) {
  std::string file = kTwoRaces;
  // The character goes between the two races, so Dwarf is complete and Human is never reached.
  file.insert(file.find("  Human"), "\x1a");
  EXPECT_EQ(ParseRaces(file).size(), 1u);
}

}  // namespace
}  // namespace races
