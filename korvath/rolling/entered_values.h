#pragma once
// Attribute scores typed in directly instead of rolled.

#include <cstdint>
#include <optional>
#include <string_view>

#include "korvath/attributes/attribute_value.h"
#include "korvath/rolling/rolling_method.h"

namespace attributes {

struct EnteredScore {
  std::int16_t score = 0;
  std::int16_t percentile = 0;  // Strength only; 0 = none
  bool operator==(const EnteredScore&) const = default;
};

// A whole number from 1 to 25. For Strength a part in parentheses is the exceptional
// percentile, 1 to 100, where 0 or text that is no number means 100. None when the text
// must be asked again.
std::optional<EnteredScore> ParseEnteredScore(std::string_view text, bool strength);

// The six entered values become the scores; the Strength percentile its exceptional value.
void TakeEnteredValues(Attributes& attributes, const RolledValues& rolledValues);

}  // namespace attributes
