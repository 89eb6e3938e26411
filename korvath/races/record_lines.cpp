#include "korvath/races/record_lines.h"

#include "common/text/trim.h"

namespace races {

std::optional<std::string> NextHeaderLine(text::LineReader& reader) {
  const auto line = NextHeaderView(reader);
  if (!line) return std::nullopt;
  return std::string(*line);
}

std::optional<std::string_view> NextHeaderView(text::LineReader& reader) {
  while (auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (!line.empty()) return line;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadDescription(text::LineReader& reader) {
  std::vector<std::string> lines;
  while (auto raw = reader.NextView()) {
    const std::string_view line = text::TrimRightView(*raw);
    if (line == ".") {
      if (!lines.empty() && lines.front().empty()) lines.clear();
      return lines;
    }
    lines.emplace_back(line);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadLinesThrough(text::LineReader& reader, char closer) {
  const auto views = ReadLineViewsThrough(reader, closer);
  if (!views) return std::nullopt;
  return std::vector<std::string>(views->begin(), views->end());
}

std::optional<std::vector<std::string_view>> ReadLineViewsThrough(text::LineReader& reader,
                                                                  char closer) {
  std::vector<std::string_view> lines;
  while (auto line = reader.NextView()) {
    lines.push_back(*line);
    if (line->find(closer) != std::string_view::npos) return lines;
  }
  return std::nullopt;
}

}  // namespace races
