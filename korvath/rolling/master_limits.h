#pragma once
// The score ranges a Dungeon Master's race and classes allow.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/attributes/attribute_value.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"

namespace attributes {

struct ScoreRange {
  std::int16_t minimum = 0;
  std::int16_t maximum = 0;
  bool operator==(const ScoreRange&) const = default;
};

using ScoreRanges = std::array<ScoreRange, kAttributeCount>;

// What the min/max panel shows: the race's minimum raised to the highest class minimum,
// and the race's maximum.
ScoreRanges PanelRanges(const races::RaceEntry& race,
                        const std::vector<classes::ClassEntry>& classes);

// Mode 'D' only: each attribute's range becomes the race's, its minimum raised so that every
// class's minimum is met after the race's adjustment; scores are then held within the range.
void ApplyMasterLimits(Attributes& attributes, const std::optional<races::RaceEntry>& race,
                       const std::vector<classes::ClassEntry>& classes, char mode);

}  // namespace attributes
