/*
 * Draws the summary into a test screen and reads back characters and colours at given columns and
 * rows. Most tests give the harness no keys, so the call ends with an exception at the point where
 * it would wait, and the picture is still there to read. The last test supplies keys and follows
 * the call to its end.
 */
#include "korvath/sheet/summary_screen.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/sheet/sheet_test_characters.h"

namespace sheet {
namespace {

using testing_support::Harness;
using testing_support::ScriptExhausted;

constexpr int kFrameColour = 3;
constexpr int kTextColour = 14;

// A harness whose frame and text colours differ, so each cell shows which it was drawn in.
struct SummaryScreen : testing::Test {
  SummaryScreen() {
    // These two entries of the scheme are the ones the frame and the texts are drawn with, which
    // the colour checks below depend on.
    harness.scheme.at(1) = kFrameColour;
    harness.scheme.at(7) = kTextColour;
  }
  // Draws the summary and stops where it waits for its key.
  void ShowWaiting(const character::Character& character) {
    // The exception leaves ShowSummaryScreen before its final Clear, so the cells can still be
    // read afterwards. It also shows that the function does ask for a key.
    EXPECT_THROW(ShowSummaryScreen(harness.context(), character), ScriptExhausted);
  }
  Harness harness;
};

TEST_F(SummaryScreen, ShowsTheMainValuesAtTheirPlaces) {
  ShowWaiting(test_characters::Multiclass());
  const Harness& h = harness;
  EXPECT_EQ(h.Text(6, 5, 23), "Race         : Half-Elf");
  EXPECT_EQ(h.Text(43, 5, 19), "HitPoints     :  12");
  EXPECT_EQ(h.Text(6, 6, 27), "Alignment    : Chaotic Good");
  EXPECT_EQ(h.Text(43, 6, 19), "ThAC0         :  19");
  // The text is 43 places long and ends in column 48, past the divider's column, with the blank
  // after the last class included.
  EXPECT_EQ(h.Text(6, 7, 43), "Class(es)    : Fighter(2) Mage(2) Thief(3) ");
  EXPECT_EQ(h.Text(6, 9, 15), "Attributes   : ");
  EXPECT_EQ(h.Text(43, 9, 16), "Saving Throws : ");
  // The two places read beyond the score must be blank, as this character has no percentile.
  EXPECT_EQ(h.Text(6, 11, 19), "Strength     : 15  ");
  EXPECT_EQ(h.Text(6, 16, 17), "Charisma     : 12");
  EXPECT_EQ(h.Text(43, 11, 28), "vs. Paral./Poison/Death : 14");
  EXPECT_EQ(h.Text(43, 15, 28), "vs. Spells              : 12");
  EXPECT_EQ(h.Text(6, 18, 9), "Spells : ");
  EXPECT_EQ(h.Text(6, 19, 26), test_characters::Bars("Wizard : 2|0|0|0|0|0|0|0|0"));
  EXPECT_EQ(h.Text(6, 20, 9), "         ") << "no priest line without priest spells";
  EXPECT_EQ(h.Attribute(6, 5), kTextColour);
  EXPECT_EQ(h.Attribute(43, 15), kTextColour);
}

TEST_F(SummaryScreen, DrawsTheInnerLinesInTheFrameColour) {
  ShowWaiting(test_characters::Fighter());
  const Harness& h = harness;
  // Three cells are read from the left side at row 8 and three up to the right side at row 17, so
  // each kind of end piece is seen once.
  EXPECT_EQ(h.Text(3, 8, 3), "\xC7\xC4\xC4");
  EXPECT_EQ(h.Text(75, 17, 3), "\xC4\xC4\xB6");
  EXPECT_EQ(h.Text(40, 8, 1), "\xC2");
  EXPECT_EQ(h.Text(40, 9, 1), "\xB3");
  EXPECT_EQ(h.Text(40, 17, 1), "\xC5");
  EXPECT_EQ(h.Text(40, 20, 1), "\xB3");
  EXPECT_EQ(h.Text(40, 21, 1), "\xCF");
  EXPECT_EQ(h.Text(3, 3, 1), "\xC9");
  EXPECT_EQ(h.Text(77, 21, 1), "\xBC");
  // These cells are the ones where lines meet or end, which are drawn over a rule or the frame,
  // and they must keep the frame's colour.
  for (auto [x, y] : {std::pair{3, 8}, {40, 8}, {40, 17}, {40, 21}, {77, 17}}) {
    EXPECT_EQ(h.Attribute(x, y), kFrameColour) << x << "," << y;
  }
  EXPECT_EQ(h.Text(6, 18, 9), "         ") << "no spell lines without spells";
}

TEST_F(SummaryScreen, ShowsAStoredPercentileAfterTheStrengthScore) {
  // Each text is 22 places long, so the row for 0 also checks that the five places after the score
  // stay blank.
  const std::pair<int, const char*> cases[] = {{100, "Strength     : 18 (00)"},
                                               {7, "Strength     : 18 ( 7)"},
                                               {45, "Strength     : 18 (45)"},
                                               {0, "Strength     : 18     "}};
  for (const auto& [percentile, shown] : cases) {
    // A fresh harness for each case keeps the previous picture and its key script out of the next
    // one.
    Harness h;
    character::Character c = test_characters::DwarfFighterCleric();
    c.attributes[attributes::kStrength].exceptionalStrength = static_cast<std::int16_t>(percentile);
    EXPECT_THROW(ShowSummaryScreen(h.context(), c), ScriptExhausted);
    EXPECT_EQ(h.Text(6, 11, 22), shown);
    // The last place read is the one after the seventh count, and the blank there shows that no
    // eighth level follows.
    EXPECT_EQ(h.Text(6, 20, 23), test_characters::Bars("Priest : 3|2|0|0|0|0|0 "));
    // The hit probability is stored apart from the percentile, so changing only the percentile
    // leaves this at 14 in every case.
    EXPECT_EQ(h.Text(43, 6, 19), "ThAC0         :  14");
  }
}

TEST_F(SummaryScreen, TakesOneKeyAndLeavesAClearScreen) {
  // Two keys are offered so that the one left over proves that exactly one was taken.
  harness.keys.Press({'x', 'y'});
  ShowSummaryScreen(harness.context(), test_characters::Fighter());
  EXPECT_EQ(harness.keys.remaining(), 1u);
  // Reading all 80 columns of the 25 rows makes sure that the frame is gone as well as the texts.
  for (int y = 1; y <= 25; ++y) EXPECT_EQ(harness.Text(1, y, 80), std::string(80, ' '));
}

}  // namespace
}  // namespace sheet
