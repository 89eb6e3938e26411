#pragma once
// The rules of placing rolled values on the attributes: selecting a value, adding it to an
// attribute within its maximum, taking the most recent one back, and when a character is done.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/attributes/attribute_value.h"

namespace attributes {

enum class ValueState { kFree, kSelected, kUsed };

struct Assignment {
  std::vector<std::int16_t> values;
  std::vector<ValueState> states;
  // The values (by index) each attribute holds, in the order they were added.
  std::array<std::vector<int>, kAttributeCount> added;
  std::optional<int> selected;
};

Assignment StartAssignment(const std::vector<std::int16_t>& values);

// A value not yet used becomes the selected one; a value selected before is free again.
void SelectValue(Assignment& assignment, int value);

// Adds the selected value to the attribute when the score stays within its maximum and
// returns true; otherwise the selection is cancelled and it returns false.
bool AddSelected(Assignment& assignment, Attributes& attributes, int attribute);

// Takes the attribute's most recently added value back and returns it; none when it holds
// no value.
std::optional<int> TakeBack(Assignment& assignment, Attributes& attributes, int attribute);

// Every value used and every score at least its minimum.
bool CharacterDone(const Assignment& assignment, const Attributes& attributes);

// Whether the values can be placed at all so that the character is done, starting from the
// attributes as they are (rolled values are never negative).
bool CanPlaceAll(const std::vector<std::int16_t>& values, const Attributes& attributes);

}  // namespace attributes
