/*
 * Runs the alignment step on scripted keys and reads characters and attributes back from the
 * harness's screen. A script without keys left ends the step with ScriptExhausted, which lets a
 * test inspect the screen as first drawn.
 */
#include "korvath/alignment/alignment_step.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"
#include "korvath/character/character.h"

namespace alignment {
namespace {

using screen::keys::kDown;
using screen::keys::kEnter;
using screen::keys::kEsc;
using screen::keys::kF1;
using screen::keys::kUp;
using testing_support::Harness;
using testing_support::ScriptExhausted;

classes::ClassEntry Class(std::vector<std::string> alignments) {
  classes::ClassEntry entry;
  entry.alignments = std::move(alignments);
  return entry;
}

std::vector<std::string> Nine() {
  return {"Lawful Good",     "Neutral Good", "Chaotic Good", "Lawful Neutral", "True Neutral",
          "Chaotic Neutral", "Lawful Evil",  "Neutral Evil", "Chaotic Evil"};
}

TEST(ChooseAlignment, NoneOrOneCommonAlignmentShowsNoScreen) {
  Harness h;
  EXPECT_EQ(ChooseAlignment(h.context(), {Class({"True Neutral"})}), "True Neutral");
  EXPECT_EQ(ChooseAlignment(h.context(), {Class({"Lawful good"}), Class({"Lawful Good"})}),
            character::kNoAlignment);
  EXPECT_EQ(ChooseAlignment(h.context(), {Class({})}), "No alignment possib.");
  // The frame's top edge would start here, so blanks show that nothing was drawn.
  EXPECT_EQ(h.Text(30, 6, 26), std::string(26, ' '));
}

TEST(ChooseAlignment, TheScreenIsSizedToTheCandidates) {
  Harness h;
  const std::vector<classes::ClassEntry> classes = {
      Class({"Lawful Good", "Neutral Good", "Chaotic Good"}),
      Class({"Chaotic Good", "Lawful Good"})};
  // No keys are queued, so the step draws its screen and throws once it asks for one.
  EXPECT_THROW(ChooseAlignment(h.context(), classes), ScriptExhausted);
  EXPECT_EQ(h.Text(30, 6, 1), "\xc9");
  // Two candidates put the bottom edge at row 2 + 11 = 13.
  EXPECT_EQ(h.Text(55, 13, 1), "\xbc");
  EXPECT_EQ(h.Text(31, 14, 25), std::string(25, '\xb1'));  // the shadow below row 13
  EXPECT_EQ(h.Text(33, 8, 11), "Alignment :");
  EXPECT_EQ(h.Attribute(33, 8), h.scheme[screen::Role::kTitle]);
  EXPECT_EQ(h.Text(33, 10, 11), "Lawful Good");
  EXPECT_EQ(h.Text(33, 11, 12), "Chaotic Good");
  EXPECT_EQ(h.Attribute(31, 10), 7 * 16 + h.scheme[screen::Role::kBarText]);
  EXPECT_EQ(h.Attribute(54, 10), 7 * 16 + h.scheme[screen::Role::kBarText]);
  EXPECT_EQ(h.Attribute(33, 11), h.scheme[screen::Role::kText]);

  // The second Down finds the bar on the last row already, and Esc and 'x' choose nothing, so
  // Enter takes the second name.
  h.keys.Press({kDown, kDown, kEsc, 'x', kEnter});
  EXPECT_EQ(ChooseAlignment(h.context(), classes), "Chaotic Good");
  EXPECT_EQ(h.keys.remaining(), 0u);
  // The row the bar left is plain text on the background again.
  const int plain = h.scheme[screen::Role::kBackground] * 16 + h.scheme[screen::Role::kText];
  EXPECT_EQ(h.Attribute(31, 10), plain);
  EXPECT_EQ(h.Attribute(54, 10), plain);
  EXPECT_EQ(h.Attribute(31, 11), 7 * 16 + h.scheme[screen::Role::kBarText]);
}

TEST(ChooseAlignment, NineCandidatesAndTheBarStopsAtTheEnds) {
  Harness h;
  h.keys.Press({kUp, kEnter});
  EXPECT_EQ(ChooseAlignment(h.context(), {Class(Nine())}), "Lawful Good");
  // Nine candidates put the bottom edge at row 9 + 11 = 20.
  EXPECT_EQ(h.Text(55, 20, 1), "\xbc");
  EXPECT_EQ(h.Text(33, 18, 12), "Chaotic Evil");
  // Eight steps reach the ninth name; the four further presses must not move the bar.
  h.keys.Press(kDown, 12);
  h.keys.Press({kF1, 'k', kEnter});
  EXPECT_EQ(ChooseAlignment(h.context(), {Class(Nine())}), "Chaotic Evil");
}

}  // namespace
}  // namespace alignment
