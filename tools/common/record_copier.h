#pragma once
// Copies a data file of multi-line records (races.txt, classes.txt) line by line into a
// converter's output, block by block. Every copy ends early when the input ends, so an
// input that stops inside a record never waits for a closing line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/line_reader.h"
#include "tools/common/conversion.h"

namespace tools {

class RecordCopier {
 public:
  // Lines are read to at most 80 characters.
  explicit RecordCopier(std::string input);

  // The next record's header, not yet written. On the way, comment lines are copied and
  // lines without content (empty once comment and leading blanks are removed) dropped, as
  // the readers skip them. None at the end of the input.
  std::optional<std::string> NextHeader();
  // The next line, not written; none at the end of the input.
  std::optional<std::string> Next() { return reader_.Next(); }
  void Write(std::string_view line) { AppendLine(output_, line); }

  // Each copies lines unchanged and returns false when the input ends first.
  // `count` lines.
  bool CopyLines(int count);
  // Up to and including the first line that holds `closer` anywhere.
  bool CopyThrough(char closer);
  // Up to and including the first line whose first character is `first`.
  bool CopyThroughLineStarting(char first);

  // Reads, without writing, the lines up to and including the first that holds `closer`;
  // false when the input ends first (`lines` then holds what was read).
  bool ReadThrough(char closer, std::vector<std::string>& lines);

  // The output written so far.
  std::string TakeOutput() { return std::move(output_); }

 private:
  text::LineReader reader_;
  std::string output_;
};

}  // namespace tools
