#pragma once
// Reading the fields of one line of a data file (races, classes, proficiencies, schools,
// sources, spells): separators, numbers with their defaults, cut texts, and notes about what
// was defaulted or cut.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_reader.h"
#include "common/text/number.h"

namespace text {

// Where the line readers note the defaults they take and the fields they cut: the
// diagnostics of the file (with its name and line number), or nowhere.
class LineNotes {
 public:
  LineNotes() = default;
  // Notes about the line the reader returned last or, for a block, about the first of the
  // `lineCount` lines it returned last. The reader outlives the notes.
  explicit LineNotes(const LineReader& reader, std::size_t lineCount = 1)
      : diagnostics_(reader.diagnostics()),
        file_(&reader.fileName()),
        line_(reader.lineNumber() - static_cast<int>(lineCount) + 1) {}
  // Notes about line `index` (from 0) of the block.
  LineNotes Line(std::size_t index) const {
    LineNotes notes = *this;
    notes.line_ += static_cast<int>(index);
    return notes;
  }
  // Whether a note is kept: a note's text need only be made when it is.
  bool kept() const { return diagnostics_ != nullptr; }
  void operator()(const std::string& message) const {
    if (diagnostics_) diagnostics_->Report(*file_, line_, message);
  }

 private:
  Diagnostics* diagnostics_ = nullptr;
  const std::string* file_ = nullptr;
  int line_ = 0;
};

// The name of a field in notes ("Strength minimum", "THAC0 3"), put together only when a
// note is written.
class FieldName {
 public:
  FieldName(const char* name) : name_(name) {}
  FieldName(std::string_view name) : name_(name) {}
  FieldName(const std::string& name) : name_(name) {}
  FieldName(std::string_view name, std::string_view suffix) : name_(name), suffix_(suffix) {}
  // The name, a blank and a number.
  FieldName(std::string_view name, int number) : name_(name), number_(number) {}
  std::string Text() const;

 private:
  std::string_view name_;
  std::string_view suffix_;
  int number_ = 0;  // 0: none
};

// Walks a line from left to right, field by field. It views the text it is given, which must
// outlive it.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text) : text_(text) {}
  // A cursor on which the character at `standInAt` (or the end of the text, at its length)
  // reads as a `standsFor` separator: a list's closing ";" read as ",", or a "," supposed
  // after the text.
  FieldCursor(std::string_view text, std::size_t standInAt, char standsFor)
      : text_(text), standInAt_(standInAt), standsFor_(standsFor) {}
  // Not over a temporary string, which would end before the cursor.
  template <typename Text>
  requires std::same_as<Text, std::string>
  explicit FieldCursor(Text&&) = delete;
  // The text before the next `separator`, which is consumed with it; none, consuming
  // nothing, when no separator remains (so the rest of a line never serves as an unclosed
  // field).
  std::optional<std::string_view> Closed(char separator) {
    const std::size_t at = NextSeparator(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view field = text_.substr(pos_, at - pos_);
    pos_ = at + 1;
    return field;
  }
  // The same, empty when no separator remains.
  std::string_view Before(char separator) { return Closed(separator).value_or(std::string_view()); }
  // The text before the next `separator`, or all that remains when none does.
  std::string_view BeforeOrRest(char separator);
  // All that remains, consumed.
  std::string_view Rest();
  bool Holds(char separator) const;
  void SkipBlanks();
  // The next character, consumed; a blank when nothing remains.
  char Take();

 private:
  // Where the next `separator` stands, counting the stand-in; npos when none remains. A plain
  // loop: the fields are a few bytes long, shorter than a call of memchr pays off for.
  std::size_t NextSeparator(char separator) const {
    std::size_t at = pos_;
    while (at < text_.size() && text_[at] != separator) ++at;
    if (at >= text_.size()) at = std::string_view::npos;
    const bool standIn = separator == standsFor_ && standInAt_ != std::string_view::npos &&
                         standInAt_ >= pos_ && standInAt_ <= text_.size();
    return standIn && standInAt_ < at ? standInAt_ : at;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t standInAt_ = std::string_view::npos;
  char standsFor_ = 0;
};

// Calls `item` with each item of a line that ends with `separator`; text after the last one is
// no item. The first `closer` of the line, if any, also ends an item (a list's closing ";"
// read as ","); pass the separator itself for none.
template <typename ItemFunction>
void ForEachItem(std::string_view line, char separator, char closer, ItemFunction item) {
  std::size_t closerAt = closer == separator ? std::string_view::npos : line.find(closer);
  std::size_t start = 0;
  for (;;) {
    std::size_t end = line.find(separator, start);
    if (closerAt != std::string_view::npos && closerAt < end) {
      end = closerAt;
      closerAt = std::string_view::npos;
    }
    if (end == std::string_view::npos) return;
    item(line.substr(start, end - start));
    start = end + 1;
  }
}

// The items of a line that each end with `separator`; text after the last one is no item.
std::vector<std::string> ItemsEndedBy(std::string_view line, char separator);

// The lines of a block as views, for the block readers that take them as strings.
std::vector<std::string_view> LineViews(const std::vector<std::string>& lines);

// `fallback`, with a note that the text is no number.
std::int32_t UnreadableNumber(std::string_view text, std::int32_t fallback, const FieldName& field,
                              const LineNotes& note);
// A number, or `fallback` (noted) when the text is not one. Inline: a class record reads some
// two hundred numbers.
inline std::int32_t NumberOr(std::string_view text, std::int32_t fallback, const FieldName& field,
                             const LineNotes& note) {
  if (const auto number = ReadNumber(text)) return *number;
  return UnreadableNumber(text, fallback, field, note);
}
// A leading "+" is dropped, a leading "-" is dropped and negates the number read after it.
std::int32_t SignedNumberOr(std::string_view text, std::int32_t fallback, const FieldName& field,
                            const LineNotes& note);
// `count` numbers, each closed by `separator`; a number without its separator reads as
// unreadable and takes `fallback`.
std::vector<std::int32_t> NumbersEndedBy(std::string_view line, int count, char separator,
                                         std::int32_t fallback, std::string_view field,
                                         const LineNotes& note);
// The same into `numbers`, which gives the count; `closer` as for ForEachItem.
void ReadNumbersEndedBy(std::string_view line, char separator, char closer,
                        std::span<std::int32_t> numbers, std::int32_t fallback,
                        std::string_view field, const LineNotes& note);
// The first `length` characters; a longer text is noted as cut.
std::string CutField(std::string_view text, std::size_t length, const FieldName& field,
                     const LineNotes& note);
// The same as a view of the text.
std::string_view CutFieldView(std::string_view text, std::size_t length, const FieldName& field,
                              const LineNotes& note);

}  // namespace text
