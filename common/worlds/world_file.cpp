/*
 * Turns the text of worlds.txt into entries in file order, skipping lines that are empty once
 * RecordStartView has run. ParseWorlds feeds each other line to ParseLine, which reports faults
 * through the shared reader but still returns an entry.
 */
#include "common/worlds/world_file.h"

#include <algorithm>

#include "common/text/line_reader.h"
#include "common/text/trim.h"

namespace worlds {
namespace {

WorldEntry ParseLine(std::string_view line, const text::LineReader& reader) {
  WorldEntry world;
  const std::size_t first = line.find(';');
  if (first == std::string_view::npos) {
    reader.Report("no \";\": empty name and code");
    return world;
  }
  world.name = text::Cut(line.substr(0, first), 20);
  if (first > 20) reader.Report("world name cut to 20 characters");
  const std::string_view rest = text::TrimLeftView(line.substr(first + 1));
  const std::size_t second = rest.find(';');
  // The name read above is kept; a caller gets a world with an empty code.
  if (second == std::string_view::npos) {
    reader.Report("code not closed by \";\": empty code");
    return world;
  }
  world.code = text::TrimRight(rest.substr(0, std::min<std::size_t>(second, 3)));
  // Measured without trailing blanks, so padding goes unreported: "FR  ;" gives "FR" silently,
  // while "ABCD;" gives "ABC" and a report.
  if (text::TrimRightView(rest.substr(0, second)).size() > 3) {
    reader.Report("world code cut to 3 characters");
  }
  return world;
}

}  // namespace

std::vector<WorldEntry> ParseWorlds(const std::string& content, text::Diagnostics* diagnostics) {
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, "worlds.txt",
                          diagnostics);
  std::vector<WorldEntry> worlds;
  worlds.reserve(text::LinesIn(content));
  while (auto raw = reader.NextView()) {
    const std::string_view line = text::RecordStartView(*raw);
    if (line.empty()) continue;
    worlds.push_back(ParseLine(line, reader));
  }
  return worlds;
}

}  // namespace worlds
