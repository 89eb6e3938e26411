#include "common/text/number.h"

#include <limits>

namespace text {
namespace {

constexpr std::int64_t kLargestMagnitude = 0xFFFFFFFFLL;

constexpr int kNoDigit = -1;

// The value of one digit in the base, or kNoDigit. The base is a template argument so that
// the decimal reading, the common one, compiles to a plain digit test.
template <int kBase>
int DigitOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if constexpr (kBase == 16) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  }
  return kNoDigit;
}

// The digits' magnitude, or none when a character is not a digit or it outgrows 32 bits.
template <int kBase>
std::optional<std::int64_t> MagnitudeOf(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : digits) {
    const int digit = DigitOf<kBase>(c);
    if (digit == kNoDigit) return std::nullopt;
    value = value * kBase + digit;
    if (value > kLargestMagnitude) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ReadNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  const std::size_t digits = hex ? i + 1 : i;
  const std::optional<std::int64_t> magnitude =
      hex ? MagnitudeOf<16>(text.substr(digits)) : MagnitudeOf<10>(text.substr(digits));
  if (!magnitude) return std::nullopt;
  const std::int64_t value = negative ? -*magnitude : *magnitude;
  // Hex constants wrap into 32 bits as they do for a 32-bit integer; a decimal number
  // must fit.
  if (hex) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace text
