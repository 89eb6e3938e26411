/*
 * Redraws the whole box in each round, waits for yes or no, and replaces the caller's set with a
 * newly rolled one until the answer is N. The set passed in is shown first, so it must be rolled
 * before the call. The number of values to take sets the box's height, and the mode its column and
 * width.
 */
#include "korvath/rolling/values_so_far.h"

#include <algorithm>

#include "common/screen/key_input.h"
#include "common/screen/kit.h"
#include "common/text/number_text.h"
#include "korvath/attributes/attribute_names.h"
#include "korvath/rolling/limits_panel.h"
#include "korvath/rolling/roll_values.h"

namespace attributes {
namespace {

using screen::Role;

// The width is the distance from the left frame column to the right one: x = 30 with width 20 ends
// at column 50.
struct Layout {
  int x, y, width;
};

// Seventeen or eighteen values no longer fit under the usual top row: the box then starts
// on row 1 and its bottom line stays on the last row.
Layout LayoutFor(const RollingMethod& method, char mode) {
  // Six values give row 9 - 3 = 6; eighteen would give 9 - 9 = 0, which is raised to 1.
  return {mode == 'D' ? 23 : 30, std::max(1, 9 - method.valuesToTake / 2), mode == 'D' ? 33 : 20};
}

void DrawValues(const app::Context& context, const RollingMethod& method,
                const RolledValues& rolled, const Layout& at) {
  const std::vector<std::int16_t>& values = rolled.values;
  // Values to be selected stand bare in the order given; otherwise the position of a value decides
  // its attribute, and the base is added for display only.
  if (method.selectValues) {
    for (std::size_t k = 0; k < values.size(); ++k) {
      context.screen.WriteAt(at.x + 9, at.y + 4 + static_cast<int>(k),
                             text::InPlaces(values[k], 2));
    }
    return;
  }
  // A set shorter than six shows just the lines it has, and values beyond the sixth get no line.
  const std::size_t shown = std::min<std::size_t>(kAttributeCount, values.size());
  for (std::size_t a = 0; a < shown; ++a) {
    const std::string line =
        std::string(kShortNames[a]) + " : " + text::InPlaces(method.baseValue + values[a], 2);
    context.screen.WriteAt(at.x + 3, at.y + 4 + static_cast<int>(a), line);
  }
}

}  // namespace

void ShowValuesSoFar(const app::Context& context, const RollingMethod& method,
                     RolledValues& rolledValues, char mode,
                     const std::optional<races::RaceEntry>& race,
                     const std::vector<classes::ClassEntry>& classes) {
  const Layout at = LayoutFor(method, mode);
  const int promptRow = at.y + method.valuesToTake + 5;
  for (;;) {
    context.screen.Clear();
    screen::DrawFrame(context.screen, at.x, at.y, at.x + at.width,
                      std::min(screen::kRows, at.y + method.valuesToTake + 7), context.scheme);
    context.Colour(Role::kTitle);
    context.screen.WriteAt(at.x + 3, at.y + 2, "Values so far : ");
    context.Colour(Role::kText);
    DrawLimitsPanel(context, at.x, at.y, mode, race, classes);
    DrawValues(context, method, rolledValues, at);
    context.Colour(Role::kPrompt);
    context.screen.WriteAt(at.x + 3, promptRow, "Roll again ? ");
    context.Colour(Role::kText);
    context.screen.GotoXY(at.x + 16, promptRow);
    // The set on screen is already the caller's own, so leaving needs no copy.
    if (screen::ReadYesNo(context.keyboard) == 'N') return;
    rolledValues = RollValues(method, context.random);
  }
}

}  // namespace attributes
