/*
 * Splits the sheet's and the new experience evenly over the classes, turns both shares into
 * levels, and moves a class only when the new one is higher.
 */
#include "korvath/derivation/raise_levels.h"

#include <algorithm>

#include "korvath/derivation/levels.h"

namespace derivation {
namespace {

std::int32_t Share(std::int32_t experience, std::size_t classCount) {
  // The remainder is dropped: 21999 over two classes is 10999 each. A count of zero would divide
  // by zero, hence the caller's early return.
  return experience / static_cast<std::int32_t>(classCount);
}

}  // namespace

void RaiseLevels(std::vector<classes::ClassEntry>& classes, std::int32_t sheetExperience,
                 std::int32_t experience, std::int16_t experiencePercent) {
  if (classes.empty()) return;
  const std::int32_t sheetShare = Share(sheetExperience, classes.size());
  const std::int32_t share = Share(experience, classes.size());
  for (classes::ClassEntry& entry : classes) {
    const std::uint8_t earned = LevelForShare(entry, share, experiencePercent);
    // Typed level 8, shares earning 6 before and 7 now: 7 beats 6, yet max keeps 8.
    const bool earnedMore = earned > LevelForShare(entry, sheetShare, experiencePercent);
    entry.level = earnedMore ? std::max(earned, entry.previousLevel) : entry.previousLevel;
  }
}

std::optional<std::string> RaiseExperienceRefusal(std::int32_t sheetExperience,
                                                  std::int32_t experience) {
  if (experience >= sheetExperience) return std::nullopt;
  return "The sheet has " + std::to_string(sheetExperience) + " XP: enter at least that !";
}

}  // namespace derivation
