/*
 * Rolls sets of values until one can be placed on the attributes. RollAndPlace starts each attempt
 * from fresh scores and places the set either in rolled order or through PlaceAtRandom, which asks
 * Targets before each choice so that no choice strands the values still free. The caller's
 * attributes are written only on success.
 */
#include "korvath/commands/random/random_attributes.h"

#include "korvath/scores/assign_attributes.h"
#include "korvath/scores/assignment.h"
#include "korvath/rolling/roll_values.h"
#include "korvath/commands/shared/random_picks.h"

namespace batch {
namespace {

using attributes::Assignment;
using attributes::Attributes;
using attributes::ValueState;

constexpr int kRollAttempts = 1000;

// Leaves out used values and the one at index `except`; -1 matches no index, so it drops only the
// used ones.
std::vector<std::int16_t> FreeValues(const Assignment& assignment, int except) {
  std::vector<std::int16_t> free;
  for (std::size_t v = 0; v < assignment.values.size(); ++v) {
    if (static_cast<int>(v) != except && assignment.states[v] != ValueState::kUsed) {
      free.push_back(assignment.values[v]);
    }
  }
  return free;
}

// The attributes the value can go on with the other free values still placeable.
std::vector<int> Targets(const Assignment& assignment, const Attributes& attributes, int value) {
  std::vector<int> targets;
  for (int a = 0; a < attributes::kAttributeCount; ++a) {
    // Each attribute is tried on copies, so a failed trial leaves no trace in the next one or in
    // the caller's scores.
    Assignment trial = assignment;
    Attributes scores = attributes;
    attributes::SelectValue(trial, value);
    if (attributes::AddSelected(trial, scores, a) &&
        attributes::CanPlaceAll(FreeValues(trial, -1), scores)) {
      targets.push_back(a);
    }
  }
  return targets;
}

bool PlaceAtRandom(const std::vector<std::int16_t>& values, Attributes& attributes,
                   random_source::RandomSource& random) {
  // A hopeless set is turned down before the shuffle draws anything from the random source.
  if (!attributes::CanPlaceAll(values, attributes)) return false;
  Assignment assignment = attributes::StartAssignment(values);
  std::vector<int> order(values.size());
  // The order holds indices, not values, so two equal rolls remain separate entries.
  for (std::size_t v = 0; v < order.size(); ++v) order[v] = static_cast<int>(v);
  Shuffle(order, random);
  for (int value : order) {
    const std::vector<int> targets = Targets(assignment, attributes, value);
    // Values placed so far stay in `attributes` on this path; RollAndPlace passes a scratch copy
    // and drops it.
    if (targets.empty()) return false;
    attributes::SelectValue(assignment, value);
    attributes::AddSelected(assignment, attributes, targets[PickIndex(targets.size(), random)]);
  }
  return attributes::CharacterDone(assignment, attributes);
}

}  // namespace

bool RollAndPlace(const attributes::RollingMethod& method, Attributes& attributes,
                  const std::optional<races::RaceEntry>& race,
                  const std::vector<classes::ClassEntry>& classes, std::string_view worldCode,
                  char mode, random_source::RandomSource& random) {
  for (int attempt = 0; attempt < kRollAttempts; ++attempt) {
    const attributes::RolledValues rolled = attributes::RollValues(method, random);
    // An empty roll ends the whole search, while a set that cannot be placed only costs one of the
    // attempts.
    if (rolled.values.empty()) return false;
    // Built anew for each attempt, so a half-finished placement never carries over.
    Attributes placed;
    attributes::StartScores(method, placed, race, classes, worldCode, mode);
    if (!method.selectValues) {
      attributes::PlaceInOrder(method, rolled, placed);
    } else if (!PlaceAtRandom(rolled.values, placed, random)) {
      continue;
    }
    attributes = placed;
    return true;
  }
  return false;
}

}  // namespace batch
