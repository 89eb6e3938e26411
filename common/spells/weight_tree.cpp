#include "common/spells/weight_tree.h"

namespace spells {
namespace {

std::size_t LowestBit(std::size_t i) {
  return i & (~i + 1);
}

}  // namespace

WeightTree::WeightTree(const std::vector<std::int64_t>& weights) : sums_(weights.size() + 1, 0) {
  for (std::size_t i = 1; i < sums_.size(); ++i) {
    sums_[i] += weights[i - 1];
    total_ += weights[i - 1];
    const std::size_t parent = i + LowestBit(i);
    if (parent < sums_.size()) sums_[parent] += sums_[i];
  }
}

std::size_t WeightTree::FirstReaching(std::int64_t r) const {
  // Descends from the highest power of two: `at` is the last position whose running sum
  // stays below r, so the one after it reaches r.
  std::size_t step = 1;
  while (step * 2 < sums_.size()) step *= 2;
  std::size_t at = 0;
  for (; step > 0; step /= 2) {
    if (at + step < sums_.size() && sums_[at + step] < r) {
      at += step;
      r -= sums_[at];
    }
  }
  return at;  // 1-based at + 1, so 0-based at
}

void WeightTree::Add(std::size_t position, std::int64_t change) {
  total_ += change;
  for (std::size_t i = position + 1; i < sums_.size(); i += LowestBit(i)) sums_[i] += change;
}

}  // namespace spells
