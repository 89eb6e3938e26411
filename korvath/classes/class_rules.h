#pragma once
// What the classes allow: the filter of the class step and the attribute minima the chosen
// classes set.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/worlds/world_entry.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/classes/class_file.h"
#include "korvath/races/race_entry.h"

namespace classes {

// The level limit of the last of the race's classes whose non-empty name starts the class's
// name; none when the class is not open to the race.
std::optional<std::uint8_t> RaceLevelLimit(const races::RaceEntry& race, std::string_view name);

// Every score is at least the class's minimum.
bool MeetsMinima(const ClassEntry& entry, const attributes::Attributes& attributes);

// The classes open to the race, in the world (a world-specific class before the general
// entry of the same name replaces it) and in mode 'P' to the scores; each carries the
// race's level limit, with level, previous level and mythos cleared.
std::vector<ClassEntry> ClassesOffered(std::vector<ClassFileEntry> entries,
                                       const worlds::WorldEntry& world,
                                       const races::RaceEntry& race, char mode,
                                       const attributes::Attributes& attributes);

// In mode 'D', raises each attribute's minimum so that, after the race's adjustment, the
// score meets every chosen class's minimum. Maxima are untouched.
void SetClassAttributeMinima(const std::vector<ClassEntry>& classes,
                             const std::optional<races::RaceEntry>& race,
                             attributes::Attributes& attributes, char mode);

}  // namespace classes
