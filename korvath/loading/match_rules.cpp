/*
 * Resolves the names read from a character sheet against the current race and class catalogues,
 * comparing letter case as written. TakeRace moves its entry out of the caller's list, while
 * MatchedClasses fills in and reorders a catalogue it holds by value. Both answer a name they
 * cannot resolve with nullopt, and TakeRace then leaves the list untouched.
 */
#include "korvath/loading/match_rules.h"

#include <algorithm>

namespace loading {
namespace {

template <typename Entry>
typename std::vector<Entry>::iterator Named(std::vector<Entry>& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(),
                      [&](const Entry& entry) { return entry.name == name; });
}

}  // namespace

std::optional<races::RaceEntry> TakeRace(std::vector<races::RaceEntry>& races,
                                         std::string_view name) {
  auto found = Named(races, name);
  if (found == races.end()) {
    found = std::find_if(races.begin(), races.end(),
                         [&](const races::RaceEntry& race) { return race.name.starts_with(name); });
  }
  if (found == races.end()) return std::nullopt;
  // Moved out before clear(), which destroys the element found points to.
  races::RaceEntry race = std::move(*found);
  races.clear();
  return race;
}

std::optional<std::vector<classes::ClassEntry>> MatchedClasses(
    std::vector<classes::ClassEntry> catalogue, const races::RaceEntry& race,
    const std::vector<ClassPlaceholder>& placeholders,
    const std::array<std::int16_t, 8>& thievingSkills) {
  std::vector<std::size_t> order;  // catalogue positions in the order the sheet names them
  for (const ClassPlaceholder& placeholder : placeholders) {
    const auto found = Named(catalogue, placeholder.name);
    if (found == catalogue.end()) return std::nullopt;
    found->previousLevel = placeholder.level;
    found->thievingBase = thievingSkills;
    const auto limit =
        std::find_if(race.classLimits.begin(), race.classLimits.end(),
                     [&](const races::RaceClass& entry) { return entry.name == placeholder.name; });
    if (limit != race.classLimits.end()) found->levelLimit = limit->levelLimit;
    const std::size_t at = static_cast<std::size_t>(found - catalogue.begin());
    // A repeated name keeps its first position, while the level stored above is the last one read.
    if (std::find(order.begin(), order.end(), at) == order.end()) order.push_back(at);
  }
  std::vector<classes::ClassEntry> kept;
  // Moving waits until the names are resolved, since the search above still reads them in the
  // catalogue; unique positions keep an entry from being moved twice.
  for (std::size_t at : order) kept.push_back(std::move(catalogue[at]));
  return kept;
}

}  // namespace loading
