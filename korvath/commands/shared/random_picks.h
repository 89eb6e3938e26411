#pragma once
// Choices at random with the program's random source.

#include <cstddef>
#include <utility>
#include <vector>

#include "common/random/random_source.h"

namespace batch {

// An index below `size` (which must not be 0).
inline std::size_t PickIndex(std::size_t size, random_source::RandomSource& random) {
  return static_cast<std::size_t>(random.Below(static_cast<std::int32_t>(size)));
}

// The elements in a random order (Fisher-Yates).
template <typename T>
void Shuffle(std::vector<T>& items, random_source::RandomSource& random) {
  for (std::size_t i = items.size(); i > 1; --i) {
    std::swap(items[i - 1], items[PickIndex(i, random)]);
  }
}

}  // namespace batch
