/*
 * Reduces the content to its lines as record starts would look, then searches them for each name
 * from the line after the last match.
 */
#include "korvath/commands/check/record_lines.h"

#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace data_check {

std::vector<int> RecordLines(const std::string& content, std::size_t lineLength,
                             const std::vector<std::string>& names, bool withSemicolon) {
  // Every line as a record's first line looks; the reader decodes UTF-8 like the readers do.
  std::vector<std::string> lines;
  text::LineReader reader(content, lineLength);
  while (auto raw = reader.Next()) lines.push_back(text::RecordStartLine(*raw));
  std::vector<int> found;
  std::size_t next = 0;
  for (const std::string& name : names) {
    std::size_t at = next;
    // starts_with is true for an empty name on every line, so blank and comment lines, which are
    // empty here, are passed over explicitly.
    while (at < lines.size() && (lines[at].empty() || !lines[at].starts_with(name) ||
                                 (withSemicolon && lines[at].find(';') == std::string::npos))) {
      ++at;
    }
    if (at == lines.size()) {
      found.push_back(0);
      continue;
    }
    found.push_back(static_cast<int>(at) + 1);
    next = at + 1;
  }
  return found;
}

}  // namespace data_check
