#pragma once
// The one random source of a program run. Its draws depend only on the seed, on every
// compiler and library (no std distributions).

#include <cstdint>

namespace random_source {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}
  // A uniform number 0 ... bound - 1; 0 when bound <= 0.
  std::int32_t Below(std::int32_t bound) { return static_cast<std::int32_t>(WideBelow(bound)); }
  // The same for bounds beyond 32 bits (the weight sums of the spell draw).
  std::int64_t WideBelow(std::int64_t bound);
  // A uniform number lowest ... highest (inclusive).
  std::int32_t Between(std::int32_t lowest, std::int32_t highest);
  // One die of `sides` faces: 1 ... sides.
  std::int32_t Die(std::int32_t sides) { return 1 + Below(sides); }

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

// A seed from the time of day.
std::uint64_t ClockSeed();

}  // namespace random_source
