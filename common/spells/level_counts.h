#pragma once
// Numbers kept per spell level 1 to 9. Wide, so a level with many spells or large weight
// sums never wraps.

#include <array>
#include <cstdint>

namespace spells {

constexpr int kSpellLevels = 9;

// Index 0 holds spell level 1.
using LevelCounts = std::array<std::int64_t, kSpellLevels>;

}  // namespace spells
