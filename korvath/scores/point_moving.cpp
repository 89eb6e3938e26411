/*
 * Moves single points between scores, with limits measured from a snapshot of the scores taken at
 * the start. A caller takes the snapshot once, then repeats two steps: ChooseSource marks a giver,
 * and GivePoint spends that mark on a target. GivePoint needs the mark to be set beforehand.
 */
#include "korvath/scores/point_moving.h"

namespace attributes {

PointMoving StartPointMoving(const Attributes& attributes, std::int16_t maximumTaken,
                             std::int16_t maximumAdded) {
  PointMoving moving;
  for (int a = 0; a < kAttributeCount; ++a) moving.start[a] = attributes[a].score;
  moving.maximumTaken = maximumTaken;
  moving.maximumAdded = maximumAdded;
  return moving;
}

bool CanGive(const PointMoving& moving, const Attributes& attributes, int attribute) {
  const AttributeValue& value = attributes[attribute];
  return value.score > value.minimum && value.score > moving.start[attribute] - moving.maximumTaken;
}

bool CanReceive(const PointMoving& moving, const Attributes& attributes, int attribute) {
  const AttributeValue& value = attributes[attribute];
  return value.score < moving.start[attribute] + moving.maximumAdded && value.score < value.maximum;
}

bool ChooseSource(PointMoving& moving, const Attributes& attributes, int attribute) {
  if (!CanGive(moving, attributes, attribute)) return false;
  moving.source = attribute;
  return true;
}

GiveResult GivePoint(PointMoving& moving, Attributes& attributes, int target) {
  const int source = *moving.source;
  if (!CanReceive(moving, attributes, target)) return GiveResult::kRefused;
  // Cleared before the comparison, so a drop and a move both end without a source.
  moving.source.reset();
  if (target == source) return GiveResult::kSourceDropped;
  ++attributes[target].score;
  --attributes[source].score;
  // The received point lifts the target above its floor again.
  moving.exhausted[target] = false;
  // With a start of 10 and maximumTaken 1, going from 10 to 9 exhausts the source.
  moving.exhausted[source] = attributes[source].score <= moving.start[source] - moving.maximumTaken;
  return GiveResult::kMoved;
}

}  // namespace attributes
