#pragma once
// Fixed rule tables whose rows cover a range of attribute scores.

#include <cstddef>

namespace derivation {

// The first row whose `lowest` ... `highest` covers the score; none when no row does.
template <typename Row, std::size_t N>
const Row* FindScoreRow(const Row (&table)[N], int score) {
  for (const Row& row : table) {
    if (row.lowest <= score && score <= row.highest) return &row;
  }
  return nullptr;
}

}  // namespace derivation
