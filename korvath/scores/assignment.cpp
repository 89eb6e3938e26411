#include "korvath/scores/assignment.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

namespace attributes {

namespace {

bool MinimaMet(const Attributes& attributes) {
  return std::all_of(attributes.begin(), attributes.end(),
                     [](const AttributeValue& a) { return a.score >= a.minimum; });
}

// A depth-first search over the values, highest first. Attributes in the same state are
// interchangeable, so only the first of them is tried; states that failed are remembered.
class Placement {
 public:
  Placement(std::vector<std::int16_t> values, const Attributes& attributes)
      : values_(std::move(values)), attributes_(attributes) {
    std::sort(values_.begin(), values_.end(), std::greater<>());
  }

  bool Search(std::size_t next) {
    if (next == values_.size()) return MinimaMet(attributes_);
    if (!StillPossible(next)) return false;
    const std::vector<int> key = Key(next);
    if (failed_.count(key) != 0) return false;
    for (int a = 0; a < kAttributeCount; ++a) {
      if (!Fits(a, values_[next]) || SameAsEarlier(a)) continue;
      attributes_[a].score = static_cast<std::int16_t>(attributes_[a].score + values_[next]);
      const bool placed = Search(next + 1);
      attributes_[a].score = static_cast<std::int16_t>(attributes_[a].score - values_[next]);
      if (placed) return true;
    }
    failed_.insert(key);
    return false;
  }

 private:
  bool Fits(int a, int value) const {
    return attributes_[a].score + value <= attributes_[a].maximum;
  }

  bool SameAsEarlier(int a) const {
    for (int b = 0; b < a; ++b) {
      if (attributes_[b] == attributes_[a]) return true;
    }
    return false;
  }

  // The values left must fit under the maxima and make up what the minima still lack.
  bool StillPossible(std::size_t next) const {
    const int left = std::accumulate(values_.begin() + static_cast<long>(next), values_.end(), 0);
    int room = 0, lacking = 0;
    for (const AttributeValue& a : attributes_) {
      room += std::max(0, a.maximum - a.score);
      lacking += std::max(0, a.minimum - a.score);
    }
    return left <= room && lacking <= left;
  }

  std::vector<int> Key(std::size_t next) const {
    std::vector<int> key{static_cast<int>(next)};
    std::vector<std::array<int, 3>> states;
    for (const AttributeValue& a : attributes_) states.push_back({a.score, a.minimum, a.maximum});
    std::sort(states.begin(), states.end());
    for (const auto& s : states) key.insert(key.end(), s.begin(), s.end());
    return key;
  }

  std::vector<std::int16_t> values_;
  Attributes attributes_;
  std::set<std::vector<int>> failed_;
};

}  // namespace

Assignment StartAssignment(const std::vector<std::int16_t>& values) {
  return {values, std::vector<ValueState>(values.size(), ValueState::kFree), {}, std::nullopt};
}

void SelectValue(Assignment& assignment, int value) {
  if (assignment.states[value] == ValueState::kUsed) return;
  if (assignment.selected) assignment.states[*assignment.selected] = ValueState::kFree;
  assignment.states[value] = ValueState::kSelected;
  assignment.selected = value;
}

bool AddSelected(Assignment& assignment, Attributes& attributes, int attribute) {
  const int value = *assignment.selected;
  assignment.selected.reset();
  AttributeValue& target = attributes[attribute];
  if (target.score + assignment.values[value] > target.maximum) {
    assignment.states[value] = ValueState::kFree;
    return false;
  }
  target.score = static_cast<std::int16_t>(target.score + assignment.values[value]);
  assignment.states[value] = ValueState::kUsed;
  assignment.added[attribute].push_back(value);
  return true;
}

std::optional<int> TakeBack(Assignment& assignment, Attributes& attributes, int attribute) {
  std::vector<int>& held = assignment.added[attribute];
  if (held.empty()) return std::nullopt;
  const int value = held.back();
  held.pop_back();
  attributes[attribute].score =
      static_cast<std::int16_t>(attributes[attribute].score - assignment.values[value]);
  assignment.states[value] = ValueState::kFree;
  return value;
}

bool CharacterDone(const Assignment& assignment, const Attributes& attributes) {
  const bool allUsed = std::all_of(assignment.states.begin(), assignment.states.end(),
                                   [](ValueState s) { return s == ValueState::kUsed; });
  return allUsed && MinimaMet(attributes);
}

bool CanPlaceAll(const std::vector<std::int16_t>& values, const Attributes& attributes) {
  return Placement(values, attributes).Search(0);
}

}  // namespace attributes
