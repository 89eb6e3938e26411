/*
 * Reads the races open to a world and lets the user pick one from a scrolling list. ReadRaces
 * parses races.txt and leaves the choice of races to RacesOffered; SelectRace then shows that
 * list, takes one race out of it and empties it. In mode 'P' the frame and labels of a side panel
 * are drawn once, and only the scores are rewritten when the bar moves.
 */
#include "korvath/races/race_step.h"

#include <optional>
#include <string>

#include "common/screen/kit.h"
#include "common/screen/message_box.h"
#include "common/screen/scrolling_list.h"
#include "common/text/number_text.h"
#include "korvath/attributes/attribute_names.h"
#include "korvath/races/race_file.h"
#include "korvath/races/race_rules.h"

namespace races {
namespace {

void DrawPanelFrame(const app::Context& context) {
  screen::DrawFrame(context.screen, 58, 8, 71, 17, context.scheme);
  context.Colour(screen::Role::kPrompt);
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    context.screen.WriteAt(61, 10 + i, std::string(attributes::kShortNames[i]) + " :");
  }
  context.Colour(screen::Role::kText);
}

// The scores with the race's adjustments; adjusted ones stand out.
void WriteAdjustedScores(const app::Context& context, const attributes::Attributes& attributes,
                         const RaceEntry& race) {
  const auto scores = AdjustedScores(attributes, race);
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    const bool adjusted = race.attributeAdjustment[i] != 0;
    context.Colour(adjusted ? screen::Role::kMarkedTwiceText : screen::Role::kText);
    // The fixed width of two makes a short score cover a longer one left by the previous race: "
    // 8" replaces "10" completely.
    context.screen.WriteAt(67, 10 + i, text::InPlaces(scores[i], 2));
  }
  context.Colour(screen::Role::kText);
}

}  // namespace

std::vector<RaceEntry> ReadRaces(const app::Context& context, const worlds::WorldEntry& world,
                                 char mode, const attributes::Attributes& attributes) {
  const std::optional<std::string> content = context.files.ReadFile("races.txt");
  // The caller can't mistake a missing file for a world without races: the one throws, the other
  // returns an empty list.
  if (!content) {
    context.screen.Clear();
    screen::ShowError(context, {27, 10, 52, 14, 29, 12}, "RACES.TXT is missing !");
    throw app::ProgramEnd{};
  }
  return RacesOffered(ParseRaces(*content), world, mode, attributes);
}

std::optional<RaceEntry> SelectRace(const app::Context& context, std::vector<RaceEntry>& races,
                                    char mode, const attributes::Attributes& attributes) {
  // The list needs a race under its bar, so an empty one returns before anything is drawn or a key
  // is read.
  if (races.empty()) return std::nullopt;
  // The list fetches names from `races` by reference and index, so the vector must stay unchanged
  // until the key loop has ended.
  screen::ScrollingList list(context, {28, 4, 24, "Select race : ", screen::HelpTopic::kRaces},
                             static_cast<int>(races.size()), [&](int i) { return races[i].name; });
  list.Draw();
  const bool showPanel = mode == 'P';
  if (showPanel) {
    DrawPanelFrame(context);
    WriteAdjustedScores(context, attributes, races[list.current()]);
  }
  for (;;) {
    const screen::ListKey key = list.HandleKey(context.keyboard.ReadKeyCode());
    if (key == screen::ListKey::kEnter) break;
    if (key == screen::ListKey::kMoved && showPanel) {
      WriteAdjustedScores(context, attributes, races[list.current()]);
    }
  }
  // The race is moved out before clear() destroys the elements.
  RaceEntry chosen = std::move(races[list.current()]);
  races.clear();
  context.screen.Clear();
  return chosen;
}

}  // namespace races
