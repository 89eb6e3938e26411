#pragma once
// Running sums of weights in a fixed order (a Fenwick tree): where a running sum reaches a value
// is found, and a weight changed, in logarithmic time.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace spells {

class WeightTree {
 public:
  explicit WeightTree(const std::vector<std::int64_t>& weights);
  std::int64_t Total() const { return total_; }
  // The first position (from 0) at which the running sum of the weights reaches `r`
  // (1 ... Total()); its weight is above 0.
  std::size_t FirstReaching(std::int64_t r) const;
  void Add(std::size_t position, std::int64_t change);

 private:
  std::vector<std::int64_t> sums_;  // 1-based: sums_[i] covers (i - lowbit(i), i]
  std::int64_t total_ = 0;
};

}  // namespace spells
