#pragma once
// Access to the per-level class tables, which hold rows for class levels 1 ... 20.

#include <array>

#include "korvath/classes/class_entry.h"

namespace derivation {

// The row of a per-level table for a class level; none for a level without a row (0).
template <typename Row>
const Row* RowAtLevel(const std::array<Row, classes::kLevels>& table, int level) {
  if (level < 1 || level > classes::kLevels) return nullptr;
  return &table[level - 1];
}

}  // namespace derivation
