/*
 * Pins down how ClassListLines writes limits and separators and where it breaks a line, using
 * lengths just below and exactly at the limit.
 */
#include "tools/brannock/class_list_lines.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

using races::RaceClass;

TEST(ClassListLines, DropsTheLimitTwentyAndEndsWithSemicolon) {
  // The blank inside "Warrior " survives because names are written exactly as given.
  EXPECT_EQ(ClassListLines({{"Warrior ", 20}, {"Priest", 20}}),
            (std::vector<std::string>{"Warrior ,Priest;"}));
  // Only 20 is left out; a limit of 0 is still written.
  EXPECT_EQ(ClassListLines({{"Thief", 12}, {"Mage", 0}}),
            (std::vector<std::string>{"Thief(12),Mage(0);"}));
  // Even an entry without any text yields a line, as the last line always gets its semicolon.
  EXPECT_EQ(ClassListLines({{"", 20}}), (std::vector<std::string>{";"}));
}

TEST(ClassListLines, BreaksBeforeAnEntryWhenNameLinePlusFiveReach78) {
  const std::string a(20, 'a'), b(20, 'b'), c(20, 'c'), d(7, 'd');
  // 20+1 + 20+1 + 20+1 + 7+1 = 71 characters stand before the fifth entry.
  const std::vector<RaceClass> first = {{a, 20}, {b, 20}, {c, 20}, {d, 20}};
  // Ends with a comma because the separator is added before the next entry is tested for a break.
  const std::string firstLine = a + "," + b + "," + c + "," + d + ",";

  std::vector<RaceClass> breaking = first;
  breaking.push_back({"ee", 20});  // 2 + 71 + 5 = 78: a new line
  EXPECT_EQ(ClassListLines(breaking), (std::vector<std::string>{firstLine, "ee;"}));

  std::vector<RaceClass> fitting = first;
  fitting.push_back({"e", 20});  // 1 + 71 + 5 = 77: the same line
  EXPECT_EQ(ClassListLines(fitting), (std::vector<std::string>{firstLine + "e;"}));
}

// Counting "(12)" as well would give 5 + 71 + 5 = 81 and force a new line.
TEST(ClassListLines, CountsTheNameWithoutItsLimitForTheBreak) {
  const std::string a(20, 'a'), b(20, 'b'), c(20, 'c'), d(7, 'd');
  const std::string firstLine = a + "," + b + "," + c + "," + d + ",";
  // "e(12)" is five characters long but only its name counts: 1 + 71 + 5 = 77.
  EXPECT_EQ(ClassListLines({{a, 20}, {b, 20}, {c, 20}, {d, 20}, {"e", 12}}),
            (std::vector<std::string>{firstLine + "e(12);"}));
}

}  // namespace
}  // namespace tools
