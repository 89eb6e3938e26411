#pragma once
// The eight thieving skills, in the order Pick Pockets, Open Locks, Find/Remove Traps,
// Move Silently, Hide in Shadows, Detect Noise, Climb Walls, Read Languages.

#include <array>
#include <cstdint>

namespace thieving {

constexpr int kSkillCount = 8;
enum Skill {
  kPickPockets,
  kOpenLocks,
  kFindRemoveTraps,
  kMoveSilently,
  kHideInShadows,
  kDetectNoise,
  kClimbWalls,
  kReadLanguages,
};

using ThievingSkills = std::array<std::int16_t, kSkillCount>;

}  // namespace thieving
