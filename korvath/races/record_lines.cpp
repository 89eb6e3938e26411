/*
 * Reads the blocks that make up a record from a LineReader: header line, description, and lists
 * running up to a closing character. Each function goes on from where the reader stands, so
 * callers must ask for the blocks in file order. The string versions wrap the view versions and
 * copy the text.
 */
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
    // A line holding just a comment or blanks becomes empty here and is skipped.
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
      // The block is read to its dot before it is dropped, so the reader still stands at the next
      // block.
      if (!lines.empty() && lines.front().empty()) lines.clear();
      return lines;
    }
    lines.emplace_back(line);
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ReadLinesThrough(text::LineReader& reader, char closer) {
  std::vector<std::string_view> views;
  if (!ReadLineViewsThrough(reader, closer, views)) return std::nullopt;
  return std::vector<std::string>(views.begin(), views.end());
}

bool ReadLineViewsThrough(text::LineReader& reader, char closer,
                          std::vector<std::string_view>& lines) {
  // Views left from an earlier block would otherwise be counted with this one.
  lines.clear();
  while (auto line = reader.NextView()) {
    lines.push_back(*line);
    if (line->find(closer) != std::string_view::npos) return true;
  }
  return false;
}

std::size_t MostItems(std::span<const std::string_view> lines, char separator, char closer) {
  std::size_t count = 0;
  for (std::string_view line : lines) {
    // "Warrior(12)," and "Priest, Thief;" with ',' and ';' give 3.
    for (char c : line) count += c == separator || c == closer;
  }
  return count;
}

}  // namespace races
