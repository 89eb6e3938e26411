/*
 * Checks the parsing of typed scores with a table of texts, and the copying of entered values into
 * attributes. Whole optionals are compared, so a refused entry cannot pass for a score without a
 * percentile.
 */
#include "korvath/rolling/entered_values.h"

#include <gtest/gtest.h>

namespace attributes {
namespace {

TEST(EnteredValuesTest, ScoresAndTheStrengthPercentile) {
  struct Case {
    const char* text;
    bool strength;
    std::optional<EnteredScore> expected;
  };
  // Both ends of each range are covered: 1 and 25 pass while 0 and 26 fail, and percentile 100
  // passes while 101 fails. A missing ")" is accepted.
  const Case cases[] = {
      {"18", false, EnteredScore{18, 0}},
      {" 1", false, EnteredScore{1, 0}},
      {"25 ", false, EnteredScore{25, 0}},
      {"0", false, std::nullopt},
      {"26", false, std::nullopt},
      {"", false, std::nullopt},
      {"12a", false, std::nullopt},
      {"18(50)", false, std::nullopt},  // parentheses only for Strength
      {"18(50)", true, EnteredScore{18, 50}},
      {"18 ( 7 )", true, EnteredScore{18, 7}},
      {"18(00)", true, EnteredScore{18, 100}},
      {"18(0)", true, EnteredScore{18, 100}},
      {"18()", true, EnteredScore{18, 100}},
      {"18(ab)", true, EnteredScore{18, 100}},
      {"18(100)", true, EnteredScore{18, 100}},
      {"18(99", true, EnteredScore{18, 99}},
      {"18(101)", true, std::nullopt},
      {"18(-5)", true, std::nullopt},
      {"26(50)", true, std::nullopt},
      {"(50)", true, std::nullopt},
      {"17", true, EnteredScore{17, 0}},
  };
  for (const Case& c : cases) {
    // All rows share this line, so the text is printed to tell which one failed.
    EXPECT_EQ(ParseEnteredScore(c.text, c.strength), c.expected) << c.text;
  }
}

TEST(EnteredValuesTest, EnteredValuesBecomeTheScores) {
  Attributes attributes{};
  // Set beforehand to show that taking the values leaves the limits alone.
  attributes[kWisdom].minimum = 9;
  TakeEnteredValues(attributes, {{18, 3, 25, 9, 10, 11}, 50});
  EXPECT_EQ(attributes[kStrength].score, 18);
  EXPECT_EQ(attributes[kStrength].exceptionalStrength, 50);
  EXPECT_EQ(attributes[kDexterity].score, 3);
  EXPECT_EQ(attributes[kCharisma].score, 11);
  EXPECT_EQ(attributes[kWisdom].minimum, 9);
}

}  // namespace
}  // namespace attributes
