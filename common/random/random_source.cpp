/*
 * Turns a 64-bit seed into a repeatable run of draws: each step advances the one state and mixes
 * it, and the bounded draws reduce the result to a range.
 */
#include "common/random/random_source.h"

#include <chrono>

namespace random_source {

// splitmix64: small, fast, and fully defined by its seed.
std::uint64_t RandomSource::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::int64_t RandomSource::WideBelow(std::int64_t bound) {
  if (bound <= 0) return 0;
  // Rejection sampling keeps every result equally likely.
  const std::uint64_t range = static_cast<std::uint64_t>(bound);
  // limit is a multiple of range, so no remainder is favoured. For range 6, 2^64 - 1 leaves 3, and
  // limit is 2^64 - 4.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t draw;
  do {
    draw = Next();
  } while (draw >= limit);
  return static_cast<std::int64_t>(draw % range);
}

std::int32_t RandomSource::Between(std::int32_t lowest, std::int32_t highest) {
  if (highest < lowest) return lowest;
  return lowest + Below(highest - lowest + 1);
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace random_source
