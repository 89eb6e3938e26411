#pragma once
// The rules of moving single points between attributes after the assignment.

#include <array>
#include <cstdint>
#include <optional>

#include "korvath/attributes/attribute_value.h"

namespace attributes {

struct PointMoving {
  std::array<std::int16_t, kAttributeCount> start{};  // the scores when moving began
  std::int16_t maximumTaken = 0;
  std::int16_t maximumAdded = 0;
  std::optional<int> source;                      // the attribute a point is about to be taken from
  std::array<bool, kAttributeCount> exhausted{};  // gave maximumTaken points
};

PointMoving StartPointMoving(const Attributes& attributes, std::int16_t maximumTaken,
                             std::int16_t maximumAdded);

// Above its minimum and above its start less maximumTaken.
bool CanGive(const PointMoving& moving, const Attributes& attributes, int attribute);
// Below its start plus maximumAdded and below its maximum.
bool CanReceive(const PointMoving& moving, const Attributes& attributes, int attribute);

// Makes the attribute the source when it can give; returns whether it did.
bool ChooseSource(PointMoving& moving, const Attributes& attributes, int attribute);

enum class GiveResult { kRefused, kMoved, kSourceDropped };

// Moves one point from the source to the target when the target can receive it; the source
// is exhausted once it has given maximumTaken points. The source itself as target only
// drops the source mark (when it could receive). A refusal keeps the source.
GiveResult GivePoint(PointMoving& moving, Attributes& attributes, int target);

}  // namespace attributes
