#pragma once
// The slots a proficiency step may still spend.

#include <cstdint>

namespace proficiencies {

// The slots left less those already spent (on proficiencies read back from a character
// file), never below 0.
inline int SpendableSlots(std::uint8_t slotsLeft, std::uint8_t slotsSpent) {
  return slotsLeft > slotsSpent ? slotsLeft - slotsSpent : 0;
}

}  // namespace proficiencies
