/*
 * Moves lines from the reader to the output, and all methods share one reading position, so each
 * block starts where the last one stopped. NextHeader finds a record; the copying methods then
 * take its blocks without skipping anything.
 */
#include "tools/common/record_copier.h"

#include "common/text/trim.h"

namespace tools {

RecordCopier::RecordCopier(std::string input) : reader_(std::move(input), text::kShortLine) {}

std::optional<std::string> RecordCopier::NextHeader() {
  while (auto line = reader_.Next()) {
    if (!text::RecordStartLine(*line).empty()) return line;
    // Only lines without content get here, so a "#" means a pure comment.
    if (line->find('#') != std::string::npos) Write(*line);
  }
  return std::nullopt;
}

bool RecordCopier::CopyLines(int count) {
  for (int i = 0; i < count; ++i) {
    auto line = reader_.Next();
    if (!line) return false;
    Write(*line);
  }
  return true;
}

bool RecordCopier::CopyThrough(char closer) {
  std::vector<std::string> lines;
  const bool closed = ReadThrough(closer, lines);
  // Without a closer, the lines read so far are still written.
  for (const std::string& line : lines) Write(line);
  return closed;
}

bool RecordCopier::CopyThroughLineStarting(char first) {
  while (auto line = reader_.Next()) {
    Write(*line);
    if (!line->empty() && line->front() == first) return true;
  }
  return false;
}

bool RecordCopier::ReadThrough(char closer, std::vector<std::string>& lines) {
  while (auto line = reader_.Next()) {
    lines.push_back(*line);
    if (line->find(closer) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tools
