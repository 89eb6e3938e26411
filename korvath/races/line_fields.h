#pragma once
// Reading the fields of one line of races.txt or classes.txt: separators, numbers with
// their defaults, cut texts, and notes about what was defaulted or cut.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_reader.h"

namespace races {

// Where the line readers note the defaults they take and the fields they cut: the
// diagnostics of the file (with its name and line number), or nowhere.
class LineNotes {
 public:
  LineNotes() = default;
  // Notes about the line the reader returned last or, for a block, about the first of the
  // `lineCount` lines it returned last.
  explicit LineNotes(const text::LineReader& reader, std::size_t lineCount = 1)
      : diagnostics_(reader.diagnostics()),
        file_(reader.fileName()),
        line_(reader.lineNumber() - static_cast<int>(lineCount) + 1) {}
  // Notes about line `index` (from 0) of the block.
  LineNotes Line(std::size_t index) const {
    LineNotes notes = *this;
    notes.line_ += static_cast<int>(index);
    return notes;
  }
  void operator()(const std::string& message) const {
    text::Report(diagnostics_, file_, line_, message);
  }

 private:
  text::Diagnostics* diagnostics_ = nullptr;
  std::string file_;
  int line_ = 0;
};

// Walks a line from left to right, field by field.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text) : text_(text) {}
  // The text before the next `separator`, which is consumed with it; empty, consuming
  // nothing, when no separator remains.
  std::string Before(char separator);
  // The text before the next `separator`, or all that remains when none does.
  std::string BeforeOrRest(char separator);
  // All that remains, consumed.
  std::string Rest();
  bool Holds(char separator) const;
  void SkipBlanks();
  // The next character, consumed; a blank when nothing remains.
  char Take();

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

// The items of a line that each end with `separator`; text after the last one is no item.
std::vector<std::string> ItemsEndedBy(std::string_view line, char separator);

// A number, or `fallback` (noted) when the text is not one.
std::int32_t NumberOr(std::string_view text, std::int32_t fallback, std::string_view field,
                      const LineNotes& note);
// A leading "+" is dropped, a leading "-" is dropped and negates the number read after it.
std::int32_t SignedNumberOr(std::string_view text, std::int32_t fallback, std::string_view field,
                            const LineNotes& note);
// `count` numbers, each closed by `separator`; a number without its separator reads as
// unreadable and takes `fallback`.
std::vector<std::int32_t> NumbersEndedBy(std::string_view line, int count, char separator,
                                         std::int32_t fallback, std::string_view field,
                                         const LineNotes& note);
// The first `length` characters; a longer text is noted as cut.
std::string CutField(std::string_view text, std::size_t length, std::string_view field,
                     const LineNotes& note);

}  // namespace races
