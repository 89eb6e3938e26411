#include "korvath/thieving/thieving_points_screen.h"

#include <gtest/gtest.h>

#include "common/testing/harness.h"

namespace thieving {
namespace {

using screen::Role;
using testing_support::Harness;
namespace keys = screen::keys;

constexpr std::uint8_t kSkillMaximum = 95;

int Attribute(int text, int background) {
  return (background & 7) * 16 + (text & 143);
}

struct PointsScreen : ::testing::Test {
  Harness h;
  ThievingSkills skills{15, 10, 5, 10, 5, 15, 60, 0};
  int points = 60;

  void Run(std::uint8_t skillMaximum = kSkillMaximum) {
    DistributeThievingPoints(h.context(), skills, points, skillMaximum);
  }
  int BarAttribute() const {
    return Attribute(h.scheme[Role::kBarText], h.scheme[Role::kBarBackground]);
  }
  int TextAttribute() const {
    return Attribute(h.scheme[Role::kText], h.scheme[Role::kBackground]);
  }
};

// The text of a page the screen showed while it waited for its n-th key.
std::string TextAtRead(const Harness& h, std::size_t n, int x, int y, int length) {
  return testing_support::TextOf(h.keys.PageAtRead(n), x, y, length);
}

TEST_F(PointsScreen, DrawsTheFramePointsAndSkills) {
  h.keys.Press({keys::kEnter, keys::kEnter, keys::kDown});
  h.keys.Press(keys::kEnter, 5).Press({keys::kEsc, 'y'});
  Run();
  EXPECT_EQ(h.Text(26, 2, 1), "\xC9");
  EXPECT_EQ(h.Text(52, 15, 1), "\xBC");
  EXPECT_EQ(h.Text(26, 5, 27), "\xC7" + std::string(25, '\xC4') + "\xB6");
  EXPECT_EQ(h.Attribute(27, 5), h.scheme[Role::kText]);
  EXPECT_EQ(h.Attribute(26, 5), h.scheme[Role::kFrame]);
  EXPECT_EQ(h.Text(29, 4, 20), "Points left       : ");
  EXPECT_EQ(h.Attribute(29, 4), h.scheme[Role::kPrompt]);
  const char* rows[] = {
      "Pick Pockets      :  25", "Open Locks        :  35", "Find/Remove Traps :   5",
      "Move Silently     :  10", "Hide in Shadows   :   5", "Detect Noise      :  15",
      "Climb Walls       :  60", "Read Languages    :   0",
  };
  for (int k = 0; k < kSkillCount; ++k) EXPECT_EQ(h.Text(29, 6 + k, 23), rows[k]) << k;
  EXPECT_EQ(h.Attribute(29, 6), h.scheme[Role::kText]);
}

TEST_F(PointsScreen, ShowsThePointsAtFirstAsTheyAre) {
  h.keys.Press({keys::kEsc, 'y'});
  Run();
  points = 3;
  h.keys.Press({keys::kEsc, 'y'});
  Run();
  EXPECT_EQ(TextAtRead(h, 0, 49, 4, 3), "60 ");
  EXPECT_EQ(TextAtRead(h, 2, 49, 4, 3), " 3 ");  // below 5: one blank before
}

TEST_F(PointsScreen, EnterSpendsFivePointsOnTheSkillUnderTheBar) {
  h.keys.Press({keys::kDown, keys::kDown, keys::kEnter, keys::kEnter, keys::kEsc, 'y'});
  Run();
  EXPECT_EQ(skills, (ThievingSkills{15, 10, 15, 10, 5, 15, 60, 0}));
  EXPECT_EQ(points, 50);
  EXPECT_EQ(h.Text(49, 4, 3), " 50");
  EXPECT_EQ(h.Attribute(49, 4), TextAttribute());
  EXPECT_EQ(h.Text(48, 8, 4), "  15");
  for (int x = 48; x <= 51; ++x) EXPECT_EQ(h.Attribute(x, 8), BarAttribute()) << x;
  EXPECT_EQ(h.Attribute(48, 6), TextAttribute());  // the bar left Pick Pockets
  EXPECT_EQ(h.Attribute(47, 8), h.scheme[Role::kText]);
}

TEST_F(PointsScreen, TheBarStopsAtTheFirstAndLastSkill) {
  h.keys.Press({keys::kUp, keys::kEnter});
  h.keys.Press(keys::kDown, 9).Press(keys::kEnter).Press({keys::kEsc, 'y'});
  Run();
  EXPECT_EQ(skills, (ThievingSkills{20, 10, 5, 10, 5, 15, 60, 5}));
  EXPECT_EQ(h.Attribute(48, 13), BarAttribute());
}

TEST_F(PointsScreen, ASkillRisesNoHigherThanTheMaximumOrHalfThePoints) {
  h.keys.Press(keys::kEnter, 8).Press({keys::kDown, keys::kDown}).Press(keys::kEnter, 8);
  h.keys.Press({keys::kEsc, 'y'});
  Run(40);
  EXPECT_EQ(skills[kPickPockets], 40);      // the skill maximum, below 15 + 60 / 2
  EXPECT_EQ(skills[kFindRemoveTraps], 35);  // 5 + 60 / 2, below the maximum
  EXPECT_EQ(points, 60 - 25 - 30);
}

TEST_F(PointsScreen, WithNoPointsLeftEnterGivesPointsBackDownToTheStart) {
  points = 10;
  h.keys.Press({keys::kEnter, keys::kDown, keys::kEnter});  // all spent
  h.keys.Press({keys::kDown, keys::kEnter});                // at its start: nothing to give back
  h.keys.Press({keys::kUp, keys::kEnter});                  // five back from Open Locks
  h.keys.Press({keys::kEnter, keys::kEsc});                 // and spent again
  Run();
  EXPECT_EQ(skills, (ThievingSkills{20, 15, 5, 10, 5, 15, 60, 0}));
  EXPECT_EQ(points, 0);
  EXPECT_EQ(h.Text(49, 4, 3), "  0");
  EXPECT_EQ(h.keys.remaining(), 0u);  // Esc with no points left ends without a question
}

TEST_F(PointsScreen, EscWithPointsLeftAsksBeforeLeaving) {
  h.keys.Press({keys::kEsc, 'x', keys::kUp, 'n', keys::kEnter, keys::kEsc, 'Y'});
  Run();
  const auto question = [&](std::size_t n) {
    return TextAtRead(h, n, 23, 19, 28) + TextAtRead(h, n, 23, 20, 28);
  };
  const std::string asked = "You still have points left !Do you want to exit (y/n) : ";
  const std::string blank(56, ' ');
  EXPECT_EQ(question(0), blank);
  EXPECT_EQ(question(1), asked);  // 'x' and Up are no answer
  EXPECT_EQ(question(3), asked);
  EXPECT_EQ(question(4), blank);  // "N" blanks the question and the screen goes on
  EXPECT_EQ(question(6), asked);
  EXPECT_EQ(h.Attribute(23, 19), h.scheme[Role::kError]);
  EXPECT_EQ(h.Attribute(23, 20), h.scheme[Role::kError]);
  EXPECT_EQ(h.Text(20, 17, 1), "\xC9");
  EXPECT_EQ(skills[kPickPockets], 20);  // the Enter after "N" still spent
  EXPECT_EQ(points, 55);                // the rest is left unspent
  EXPECT_EQ(h.screen.textColour(), h.scheme[Role::kText]);
}

TEST_F(PointsScreen, PointsShortOfAStepAreNeverOverspent) {
  points = 13;
  h.keys.Press({keys::kEnter, keys::kDown, keys::kEnter});  // 3 left, short of a step
  h.keys.Press({keys::kDown, keys::kEnter});  // Find/Remove Traps: no step bought, none given back
  h.keys.Press({keys::kUp, keys::kEnter});    // five back from Open Locks
  h.keys.Press({keys::kEsc, 'y'});            // 8 left: still asked
  Run();
  EXPECT_EQ(skills, (ThievingSkills{20, 10, 5, 10, 5, 15, 60, 0}));
  EXPECT_EQ(points, 8);
  EXPECT_EQ(h.Text(49, 4, 3), "  8");
  EXPECT_EQ(h.keys.remaining(), 0u);
}

TEST_F(PointsScreen, HelpLeavesTheScreenAsItWas) {
  h.keys.Press({keys::kDown, keys::kF1, keys::kDown, keys::kEnter, keys::kEsc, 'y'});
  Run();
  EXPECT_EQ(skills[kOpenLocks], 15);  // the key that closed the help did not move the bar
  EXPECT_EQ(h.Text(29, 7, 23), "Open Locks        :  15");
  EXPECT_EQ(h.Attribute(48, 7), BarAttribute());
}

}  // namespace
}  // namespace thieving
