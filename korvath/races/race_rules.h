#pragma once
// What the races allow: the filter of the race step, the adjusted scores, and the attribute
// ranges set before scores are assigned.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/worlds/world_entry.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/races/race_file.h"

namespace races {

// The world's code occurs in the world list (an empty list admits no world).
bool WorldAdmits(std::string_view worldList, std::string_view worldCode);

// In mode 'P' every score lies within the race's limits (before any adjustment).
bool ScoresWithinLimits(const RaceEntry& race, const attributes::Attributes& attributes);

// The races of the world, in mode 'P' only those whose limits the scores meet.
std::vector<RaceEntry> RacesOffered(std::vector<RaceFileEntry> entries,
                                    const worlds::WorldEntry& world, char mode,
                                    const attributes::Attributes& attributes);

// Each score plus the race's adjustment of it.
std::array<int, attributes::kAttributeCount> AdjustedScores(
    const attributes::Attributes& attributes, const RaceEntry& race);

// Adds the race's adjustments to the scores (not clamped).
void ApplyRacialAdjustments(const RaceEntry& race, attributes::Attributes& attributes);

// Minimum and maximum of every attribute: 3 to 18 (5 to 20 in the world "DS"), in mode 'D'
// narrowed to the race's limits.
void SetRaceAttributeLimits(const worlds::WorldEntry& world, char mode,
                            attributes::Attributes& attributes,
                            const std::optional<RaceEntry>& race);

}  // namespace races
