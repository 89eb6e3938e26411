/*
 * Takes one line of a data file apart into fields, numbers and lists. FieldCursor moves a position
 * through a viewed text, while the list readers work on the items that ForEachItem finds. Text
 * that is no number ends in UnreadableNumber, which hands back the fallback, so bad input costs a
 * note and not an error. Returned views point into the caller's text, which must outlive them.
 */
#include "common/text/line_fields.h"

#include "common/text/number.h"
#include "common/text/trim.h"

namespace text {

std::string FieldName::Text() const {
  std::string text(name_);
  text += suffix_;
  if (number_ != 0) text += " " + std::to_string(number_);
  return text;
}

std::string_view FieldCursor::BeforeOrRest(char separator) {
  // Before gives an empty view both for an empty field and for a missing separator, so Holds has
  // to tell the two apart first.
  return Holds(separator) ? Before(separator) : Rest();
}

std::string_view FieldCursor::Rest() {
  std::string_view rest = pos_ < text_.size() ? text_.substr(pos_) : std::string_view();
  pos_ = text_.size();
  return rest;
}

bool FieldCursor::Holds(char separator) const {
  return NextSeparator(separator) != std::string_view::npos;
}

void FieldCursor::SkipBlanks() {
  while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
}

char FieldCursor::Take() {
  return pos_ < text_.size() ? text_[pos_++] : ' ';
}

std::vector<std::string> ItemsEndedBy(std::string_view line, char separator) {
  std::vector<std::string> items;
  ForEachItem(line, separator, separator, [&](std::string_view item) { items.emplace_back(item); });
  return items;
}

std::vector<std::string_view> LineViews(const std::vector<std::string>& lines) {
  // The views point into the strings of `lines`, which must stay alive and unchanged while they
  // are used.
  return {lines.begin(), lines.end()};
}

std::int32_t UnreadableNumber(std::string_view text, std::int32_t fallback, const FieldName& field,
                              const LineNotes& note) {
  if (note.kept()) {
    note(field.Text() + " \"" + std::string(text) + "\" unreadable: " + std::to_string(fallback) +
         " taken");
  }
  return fallback;
}

std::int32_t SignedNumberOr(std::string_view text, std::int32_t fallback, const FieldName& field,
                            const LineNotes& note) {
  if (!text.empty() && text.front() == '-') {
    text.remove_prefix(1);
    // The fallback goes in negated because the result comes out negated: "-x" with fallback 7
    // reads as -7 and returns 7.
    return -NumberOr(text, -fallback, field, note);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return NumberOr(text, fallback, field, note);
}

std::vector<std::int32_t> NumbersEndedBy(std::string_view line, int count, char separator,
                                         std::int32_t fallback, std::string_view field,
                                         const LineNotes& note) {
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(count));
  ReadNumbersEndedBy(line, separator, separator, numbers, fallback, field, note);
  return numbers;
}

void ReadNumbersEndedBy(std::string_view line, char separator, char closer,
                        std::span<std::int32_t> numbers, std::int32_t fallback,
                        std::string_view field, const LineNotes& note) {
  std::size_t read = 0;
  ForEachItem(line, separator, closer, [&](std::string_view item) {
    // ForEachItem cannot be stopped early, so items beyond the span are passed over without a
    // note.
    if (read == numbers.size()) return;
    // Names count from 1, since FieldName takes 0 as no number.
    numbers[read] = NumberOr(item, fallback, FieldName(field, static_cast<int>(read) + 1), note);
    ++read;
  });
  // The numbers without their separator read as an empty text.
  for (; read < numbers.size(); ++read) {
    numbers[read] = NumberOr({}, fallback, FieldName(field, static_cast<int>(read) + 1), note);
  }
}

std::string CutField(std::string_view text, std::size_t length, const FieldName& field,
                     const LineNotes& note) {
  return std::string(CutFieldView(text, length, field, note));
}

std::string_view CutFieldView(std::string_view text, std::size_t length, const FieldName& field,
                              const LineNotes& note) {
  if (text.size() > length && note.kept()) {
    note(field.Text() + " cut to " + std::to_string(length) + " characters");
  }
  return text.substr(0, length);
}

}  // namespace text
