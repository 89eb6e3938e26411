#pragma once
// The data files' one number rule.

#include <cstdint>
#include <optional>
#include <string_view>

namespace text {

// Optional leading blanks, an optional sign, then decimal digits or "$" and hex digits,
// and nothing after them. Returns none when the text does not follow that rule.
std::optional<std::int32_t> ReadNumber(std::string_view text);

// ReadNumber, or `fallback` when unreadable.
inline std::int32_t ReadNumberOr(std::string_view text, std::int32_t fallback) {
  return ReadNumber(text).value_or(fallback);
}

}  // namespace text
