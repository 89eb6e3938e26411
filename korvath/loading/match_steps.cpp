/*
 * Turns a failed catalogue lookup into the end of the program. Both functions hand the search to
 * the matching rules, which answer with an optional: an empty one goes to EndForDifferentWorld,
 * which shows the error and throws, and a filled one is moved out to the caller.
 */
#include "korvath/loading/match_steps.h"

#include "common/screen/message_box.h"
#include "korvath/loading/match_rules.h"

namespace loading {
namespace {

// Never returning is what lets both callers dereference their optional right after the check
// without an else branch.
[[noreturn]] void EndForDifferentWorld(const app::Context& context) {
  context.screen.Clear();
  screen::ShowError(context, {19, 10, 60, 14, 21, 12}, "Character belongs to different world !");
  throw app::ProgramEnd{};
}

}  // namespace

races::RaceEntry MatchRace(const app::Context& context, std::vector<races::RaceEntry>& races,
                           std::string_view raceName) {
  std::optional<races::RaceEntry> race = TakeRace(races, raceName);
  if (!race) EndForDifferentWorld(context);
  return std::move(*race);
}

std::vector<classes::ClassEntry> MatchClasses(const app::Context& context,
                                              const races::RaceEntry& race,
                                              std::vector<classes::ClassEntry> catalogue,
                                              const std::vector<ClassPlaceholder>& placeholders,
                                              const std::array<std::int16_t, 8>& thievingSkills) {
  std::optional<std::vector<classes::ClassEntry>> matched =
      MatchedClasses(std::move(catalogue), race, placeholders, thievingSkills);
  if (!matched) EndForDifferentWorld(context);
  return std::move(*matched);
}

}  // namespace loading
