/*
 * Draws a framed list of the skills with the points left and runs the loop that moves points
 * between that pool and the skill under the bar. The limits of each skill are worked out once,
 * from the values at entry, and hold for the whole visit. Skills and points change in place
 * through the caller's references, and after a move just the two affected numbers are redrawn. Esc
 * leaves at once when no points remain, otherwise after a confirmed question.
 */
#include "korvath/thieving/thieving_points_screen.h"

#include <string>

#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/screen/message_box.h"
#include "common/screen/short_list.h"
#include "common/text/number_text.h"
#include "korvath/thieving/point_spending.h"

namespace thieving {
namespace {

using screen::Role;

constexpr const char* kLabels[kSkillCount] = {
    "Pick Pockets      : ", "Open Locks        : ", "Find/Remove Traps : ", "Move Silently     : ",
    "Hide in Shadows   : ", "Detect Noise      : ", "Climb Walls       : ", "Read Languages    : ",
};

constexpr int kValueColumn = 49;
constexpr int kFirstSkillRow = 6;

// A number right-aligned in three columns.
std::string ThreeWide(int value) {
  return text::InPlaces(value, 3);
}

// The line fills the 25 columns between the frame sides at 26 and 52, and its end characters
// overwrite those sides, so this has to run after DrawFrame.
void DrawSeparator(const app::Context& context) {
  context.Colour(Role::kText);
  for (int x = 27; x <= 51; ++x) context.screen.PutChar(x, 5, 196);
  context.Colour(Role::kFrame);
  context.screen.PutChar(26, 5, 199);
  context.screen.PutChar(52, 5, 182);
}

void DrawScreen(const app::Context& context, const ThievingSkills& skills, int points) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, 26, 2, 52, 15, context.scheme);
  DrawSeparator(context);
  context.Colour(Role::kPrompt);
  context.screen.WriteAt(29, 4, "Points left       : ");
  context.Colour(Role::kText);
  const std::string shown = std::to_string(points);
  // Not right-aligned like in ShowChange: 60 is written as "60" from column 49 and 3 as " 3",
  // until the first Enter puts the three-column form there.
  context.screen.WriteAt(kValueColumn, 4, points < 5 ? " " + shown : shown);
  for (int k = 0; k < kSkillCount; ++k) {
    context.screen.WriteAt(29, kFirstSkillRow + k, kLabels[k]);
    context.screen.WriteAt(kValueColumn, kFirstSkillRow + k, ThreeWide(skills[k]));
  }
}

// The skill's value in the bar's colours, and the points left in normal text.
void ShowChange(const app::Context& context, int skill, int value, int points) {
  const int row = kFirstSkillRow + skill;
  context.screen.SetBackground(context.scheme[Role::kBarBackground]);
  context.Colour(Role::kBarText);
  context.screen.WriteAt(kValueColumn, row, "   ");
  context.screen.WriteAt(kValueColumn, row, ThreeWide(value));
  // The normal background has to be back before the points are written, or they and later text
  // would appear in the bar's colour.
  context.screen.SetBackground(context.scheme[Role::kBackground]);
  context.Colour(Role::kText);
  context.screen.WriteAt(kValueColumn, 4, ThreeWide(points));
}

// Asks whether to leave with points unspent; on "N" the question is blanked again.
bool ConfirmExit(const app::Context& context) {
  constexpr screen::Box kBox{20, 17, 59, 22, 23, 19};
  screen::DrawMessage(context, kBox, "You still have points left !", Role::kError);
  context.Colour(Role::kError);
  context.screen.WriteAt(23, 20, "Do you want to exit (y/n) : ");
  context.Colour(Role::kText);
  if (screen::ReadYesNo(context.keyboard) == 'Y') return true;
  // The box covers rows 17 to 22, below the skill frame that ends at row 15, so blanking it leaves
  // the list intact.
  screen::ClearBox(context.screen, kBox.x1, kBox.y1, kBox.x2, kBox.y2);
  return false;
}

}  // namespace

void DistributeThievingPoints(const app::Context& context, ThievingSkills& skills, int& points,
                              std::uint8_t skillMaximum) {
  DrawScreen(context, skills, points);
  // Must come before the first move, because the limits depend on the starting values: with 60
  // points a skill that starts at 5 stops at 5 + 60 / 2 = 35.
  const auto ranges = SpendingRanges(skills, points, skillMaximum);
  const screen::ShortListLayout layout{kFirstSkillRow, 48, 51, kSkillCount,
                                       screen::HelpTopic::kThievingSkills};
  const auto isEsc = [](std::uint8_t key) { return key == screen::keys::kEsc; };
  int current = 0;
  for (;;) {
    // `current` goes back in on each round, so the bar stays on its skill after an Enter and after
    // an "N" to the exit question.
    const screen::ShortListChoice choice = screen::RunShortList(context, layout, current, isEsc);
    current = choice.index;
    if (choice.key == screen::keys::kEnter) {
      MovePoints(skills[current], points, ranges[current]);
      ShowChange(context, current, skills[current], points);
    } else if (points <= 0 || ConfirmExit(context)) {
      return;
    }
  }
}

}  // namespace thieving
