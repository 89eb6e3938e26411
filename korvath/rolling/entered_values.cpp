/*
 * Turns typed text into a checked score and copies a full set of such values into the attributes.
 * For Strength, ParseEnteredScore splits the text at "(" and checks the score before it and the
 * percentile after it separately; if either is out of range, the whole entry is rejected.
 * TakeEnteredValues writes only the scores and the exceptional Strength, so limits already stored
 * in the attributes survive.
 */
#include "korvath/rolling/entered_values.h"

#include <algorithm>

#include "common/text/number.h"
#include "common/text/trim.h"

namespace attributes {
namespace {

std::optional<std::int16_t> WholeNumberIn(std::string_view text, int lowest, int highest) {
  const std::optional<std::int32_t> number = text::ReadNumber(text::Trim(text));
  // The range check has to come before the narrowing: both callers pass bounds that fit 16 bits.
  if (!number || *number < lowest || *number > highest) return std::nullopt;
  return static_cast<std::int16_t>(*number);
}

// The text between "(" and ")" (or the end): 0 or no number at all mean 100.
std::optional<std::int16_t> Percentile(std::string_view inParentheses) {
  const std::size_t close = inParentheses.find(')');
  const std::string_view text = inParentheses.substr(0, close);
  // Tested apart from the range, since WholeNumberIn gives none for both cases: "ab" means 100,
  // but "101" must be refused.
  if (!text::ReadNumber(text::Trim(text)).has_value()) return 100;
  const std::optional<std::int16_t> percentile = WholeNumberIn(text, 0, 100);
  if (percentile == 0) return 100;
  return percentile;
}

}  // namespace

std::optional<EnteredScore> ParseEnteredScore(std::string_view text, bool strength) {
  // For other attributes "(" is not looked for, so "18(50)" is read whole and fails as a number.
  const std::size_t open = strength ? text.find('(') : std::string_view::npos;
  const std::optional<std::int16_t> score = WholeNumberIn(text.substr(0, open), 1, 25);
  if (!score) return std::nullopt;
  if (open == std::string_view::npos) return EnteredScore{*score, 0};
  const std::optional<std::int16_t> percentile = Percentile(text.substr(open + 1));
  if (!percentile) return std::nullopt;
  return EnteredScore{*score, *percentile};
}

void TakeEnteredValues(Attributes& attributes, const RolledValues& rolledValues) {
  const std::size_t count = std::min<std::size_t>(kAttributeCount, rolledValues.values.size());
  for (std::size_t a = 0; a < count; ++a) attributes[a].score = rolledValues.values[a];
  attributes[kStrength].exceptionalStrength = rolledValues.strengthPercentile;
}

}  // namespace attributes
