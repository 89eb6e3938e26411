#include "korvath/races/record_lines.h"

#include "common/text/trim.h"

namespace races {

std::optional<std::string> NextHeaderLine(text::LineReader& reader) {
  while (auto raw = reader.Next()) {
    std::string line = text::RecordStartLine(*raw);
    if (!line.empty()) return line;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadDescription(text::LineReader& reader) {
  std::vector<std::string> lines;
  while (auto raw = reader.Next()) {
    std::string line = text::TrimRight(*raw);
    if (line == ".") {
      if (!lines.empty() && lines.front().empty()) lines.clear();
      return lines;
    }
    lines.push_back(std::move(line));
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadLinesThrough(text::LineReader& reader, char closer) {
  std::vector<std::string> lines;
  while (auto line = reader.Next()) {
    lines.push_back(*line);
    if (line->find(closer) != std::string::npos) return lines;
  }
  return std::nullopt;
}

}  // namespace races
