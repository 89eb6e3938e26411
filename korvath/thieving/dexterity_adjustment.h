#pragma once
// What the Dexterity adds to the first five thieving skills.

#include <array>
#include <cstdint>

namespace thieving {

// Pick Pockets, Open Locks, Find/Remove Traps, Move Silently, Hide in Shadows. A Dexterity
// below 9 takes the row of 9, one of 22 and above the row of 22.
std::array<std::int16_t, 5> DexterityAdjustment(int dexterity);

}  // namespace thieving
