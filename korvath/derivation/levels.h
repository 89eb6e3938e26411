#pragma once
// Class levels from experience, and experience from levels.

#include <cstdint>
#include <vector>

#include "korvath/classes/class_entry.h"

namespace derivation {

// The highest level a class can take: its level limit, never beyond the tables' 20 levels.
int LevelCap(const classes::ClassEntry& entry);

// The experience a class needs for a level (1 ... 20); 0 for any other level.
std::int32_t ExperienceNeeded(const classes::ClassEntry& entry, int level);

// The number of levels up to the cap whose requirement, raised by the race's percentage,
// the share meets; a level without a requirement always counts. Compared exactly:
// requirement x (100 + percentage) against share x 100.
std::uint8_t LevelForShare(const classes::ClassEntry& entry, std::int32_t share,
                           std::int16_t experiencePercent);

// Levels every class on an equal share of the experience (integer division).
void SetLevelsFromExperience(std::vector<classes::ClassEntry>& classes, std::int32_t experience,
                             std::int16_t experiencePercent);

// The sum of what each class needs for its current level (levels typed by the Dungeon Master),
// held within what the experience field stores.
std::int32_t ExperienceForLevels(const std::vector<classes::ClassEntry>& classes);

}  // namespace derivation
