/*
 * These helpers split a line into fields and turn them into numbers or cut texts, noting each
 * default and cut through the caller's LineNotes. The cursor's position is the only state and
 * never moves back, so fields must be read in the order they stand.
 */
#include "korvath/races/line_fields.h"

#include "common/text/number.h"
#include "common/text/trim.h"

namespace races {

std::string FieldCursor::Before(char separator) {
  const std::size_t at = text_.find(separator, pos_);
  // The position stays put, so the caller can still read the remainder with Rest.
  if (at == std::string::npos) return {};
  std::string field = text_.substr(pos_, at - pos_);
  pos_ = at + 1;
  return field;
}

std::string FieldCursor::BeforeOrRest(char separator) {
  return Holds(separator) ? Before(separator) : Rest();
}

std::string FieldCursor::Rest() {
  std::string rest = pos_ < text_.size() ? text_.substr(pos_) : std::string();
  pos_ = text_.size();
  return rest;
}

bool FieldCursor::Holds(char separator) const {
  return text_.find(separator, pos_) != std::string::npos;
}

void FieldCursor::SkipBlanks() {
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
}

char FieldCursor::Take() {
  // A blank is also what a real space returns, so a caller cannot tell the end of the line from a
  // space by this result.
  return pos_ < text_.size() ? text_[pos_++] : ' ';
}

// With ';' as separator, "a;b;c" gives "a" and "b", while ";" alone gives one empty item.
std::vector<std::string> ItemsEndedBy(std::string_view line, char separator) {
  std::vector<std::string> items;
  FieldCursor cursor(line);
  while (cursor.Holds(separator)) items.push_back(cursor.Before(separator));
  return items;
}

std::int32_t NumberOr(std::string_view text, std::int32_t fallback, std::string_view field,
                      const LineNotes& note) {
  if (auto number = text::ReadNumber(text)) return *number;
  note(std::string(field) + " \"" + std::string(text) +
       "\" unreadable: " + std::to_string(fallback) + " taken");
  return fallback;
}

std::int32_t SignedNumberOr(std::string_view text, std::int32_t fallback, std::string_view field,
                            const LineNotes& note) {
  if (!text.empty() && text.front() == '-') {
    text.remove_prefix(1);
    // The fallback is negated twice and so comes back unchanged: for "-x" with fallback 3,
    // NumberOr returns -3 and the result is 3. A readable "-5" gives -5.
    return -NumberOr(text, -fallback, field, note);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return NumberOr(text, fallback, field, note);
}

std::vector<std::int32_t> NumbersEndedBy(std::string_view line, int count, char separator,
                                         std::int32_t fallback, std::string_view field,
                                         const LineNotes& note) {
  std::vector<std::int32_t> numbers;
  FieldCursor cursor(line);
  for (int i = 0; i < count; ++i) {
    // With count 3, "1;2" yields 1 and then the fallback twice: the 2 has no separator, so Before
    // returns nothing and stays in place. The result always has count entries, and notes number
    // them from 1.
    numbers.push_back(NumberOr(cursor.Before(separator), fallback,
                               std::string(field) + " " + std::to_string(i + 1), note));
  }
  return numbers;
}

std::string CutField(std::string_view text, std::size_t length, std::string_view field,
                     const LineNotes& note) {
  if (text.size() > length) {
    note(std::string(field) + " cut to " + std::to_string(length) + " characters");
  }
  return text::Cut(text, length);
}

}  // namespace races
