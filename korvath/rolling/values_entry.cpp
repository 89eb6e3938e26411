/*
 * Draws the entry box, adds the limits panel and then reads six scores from top to bottom, each in
 * a loop that ends only on text ParseEnteredScore accepts. The mode picks the left column x, and
 * the other columns are counted from it. Drawing the box has to come first because it clears the
 * screen.
 */
#include "korvath/rolling/values_entry.h"

#include <array>
#include <string_view>

#include "common/screen/edit_line.h"
#include "common/screen/kit.h"
#include "korvath/rolling/entered_values.h"
#include "korvath/rolling/limits_panel.h"

namespace attributes {
namespace {

using screen::Role;

// Each label is 15 characters wide and starts at x + 2, which is why the fields start at x + 17.
constexpr std::array<std::string_view, kAttributeCount> kLabels{
    "Strength     : ", "Dexterity    : ", "Constitution : ",
    "Intelligence : ", "Wisdom       : ", "Charisma     : "};
// A score's field ends before the box's right frame, and in Dungeon Master mode one blank
// before the labels of the min/max panel; either holds the longest score, "18(100)".
constexpr int kPlayerFieldLength = 9;
// With x = 21 the field takes columns 38 to 44, and column 45 stays blank before the panel's
// labels at 46.
constexpr int kMasterFieldLength = 7;

void DrawEntryBox(const app::Context& context, int x, char mode) {
  context.screen.Clear();
  screen::DrawFrame(context.screen, x, 6, mode == 'D' ? 59 : 53, 17, context.scheme);
  context.Colour(Role::kTitle);
  context.screen.WriteAt(x + 2, 8, "Enter attributes : ");
  context.Colour(Role::kText);
  for (int a = 0; a < kAttributeCount; ++a) context.screen.WriteAt(x + 2, 10 + a, kLabels[a]);
}

EnteredScore AskScore(const app::Context& context, int x, int row, int fieldLength, bool strength) {
  for (;;) {
    std::string typed;
    screen::EditLine(context.screen, context.keyboard, typed, x, row, fieldLength);
    if (const std::optional<EnteredScore> entered = ParseEnteredScore(typed, strength)) {
      return *entered;
    }
    // The next round starts with an empty string, so the refused text has to be wiped from the
    // screen here.
    context.screen.WriteAt(x, row, std::string(fieldLength, ' '));
  }
}

}  // namespace

RolledValues EnterValues(const app::Context& context, char mode,
                         const std::optional<races::RaceEntry>& race,
                         const std::vector<classes::ClassEntry>& classes) {
  const int x = mode == 'D' ? 21 : 27;
  DrawEntryBox(context, x, mode);
  DrawLimitsPanel(context, x + 5, 6, mode, race, classes);
  const int fieldLength = mode == 'D' ? kMasterFieldLength : kPlayerFieldLength;
  RolledValues entered;
  for (int a = 0; a < kAttributeCount; ++a) {
    const EnteredScore score = AskScore(context, x + 17, 10 + a, fieldLength, a == kStrength);
    entered.values.push_back(score.score);
    if (a == kStrength) entered.strengthPercentile = score.percentile;
  }
  return entered;
}

}  // namespace attributes
