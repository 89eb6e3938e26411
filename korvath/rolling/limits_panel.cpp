/*
 * Draws the score range of each attribute as rows of text, taking the numbers from PanelRanges and
 * changing no attribute.
 */
#include "korvath/rolling/limits_panel.h"

#include "common/text/number_text.h"
#include "korvath/attributes/attribute_names.h"
#include "korvath/rolling/master_limits.h"

namespace attributes {

void DrawLimitsPanel(const app::Context& context, int x, int y, char mode,
                     const std::optional<races::RaceEntry>& race,
                     const std::vector<classes::ClassEntry>& classes) {
  if (mode != 'D' || !race.has_value()) return;
  const ScoreRanges ranges = PanelRanges(*race, classes);
  // Numbers two places wide at x + 25 and x + 29 end under the last letters of "min" (from x + 24)
  // and "max" (from x + 28).
  context.screen.WriteAt(x + 24, y + 2, "min max");
  for (int a = 0; a < kAttributeCount; ++a) {
    context.screen.WriteAt(x + 20, y + 4 + a, kShortNames[a]);
    context.screen.WriteAt(x + 25, y + 4 + a, text::InPlaces(ranges[a].minimum, 2));
    context.screen.WriteAt(x + 29, y + 4 + a, text::InPlaces(ranges[a].maximum, 2));
  }
}

}  // namespace attributes
