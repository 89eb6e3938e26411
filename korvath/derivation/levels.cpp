/*
 * Converts between experience and class levels. SetLevelsFromExperience splits a total evenly and
 * LevelForShare turns each share into a level, while ExperienceForLevels sums what given levels
 * need. The race percentage counts only in the first direction.
 */
#include "korvath/derivation/levels.h"

#include <algorithm>
#include <limits>

namespace derivation {

int LevelCap(const classes::ClassEntry& entry) {
  // Cutting the limit to the table's length keeps the level loop within existing rows.
  return std::min<int>(entry.levelLimit, classes::kLevels);
}

std::int32_t ExperienceNeeded(const classes::ClassEntry& entry, int level) {
  if (level < 1 || level > classes::kLevels) return 0;
  return entry.experienceNeeded[level - 1];
}

std::uint8_t LevelForShare(const classes::ClassEntry& entry, std::int32_t share,
                           std::int16_t experiencePercent) {
  // In 32 bits, shares above 21474836 would overflow when multiplied by 100.
  const std::int64_t scaledShare = std::int64_t{share} * 100;
  int level = 0;
  for (int i = 1; i <= LevelCap(entry); ++i) {
    const std::int64_t needed = ExperienceNeeded(entry, i);
    // Comparing products avoids rounding the percentage. A need of 0 always counts, even for a
    // negative share.
    if (needed == 0 || needed * (100 + experiencePercent) <= scaledShare) ++level;
  }
  return static_cast<std::uint8_t>(level);
}

void SetLevelsFromExperience(std::vector<classes::ClassEntry>& classes, std::int32_t experience,
                             std::int16_t experiencePercent) {
  if (classes.empty()) return;
  const std::int32_t share = experience / static_cast<std::int32_t>(classes.size());
  for (classes::ClassEntry& entry : classes) {
    entry.level = LevelForShare(entry, share, experiencePercent);
  }
}

std::int32_t ExperienceForLevels(const std::vector<classes::ClassEntry>& classes) {
  std::int64_t total = 0;
  for (const classes::ClassEntry& entry : classes) total += ExperienceNeeded(entry, entry.level);
  // The 64-bit sum is clamped first, so the cast cannot change its value.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace derivation
