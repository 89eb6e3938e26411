/*
 * Turns the text of races.txt into race entries. ParseRaces finds a header, then passes the same
 * reader to ReadRaceScores and ReadRaceClasses, which use up the rest of the record. Blocks are
 * told apart only by their order, so the reads must stay in the order of the file. Either helper
 * returns false when the lines run out, and that ends the loop with the races completed so far.
 */
#include "korvath/races/race_file.h"

#include "common/text/line_fields.h"
#include "korvath/races/race_lines.h"
#include "korvath/races/record_lines.h"

namespace races {
namespace {

// Description, attribute limits and adjustments; false when the file ends inside them.
bool ReadRaceScores(text::LineReader& reader, RaceEntry& race) {
  auto description = ReadDescription(reader);
  if (!description) return false;
  race.description = std::move(*description);
  auto limits = reader.NextView();
  if (!limits) return false;
  ParseAttributeLimits(*limits, race, text::LineNotes(reader));
  auto adjustments = reader.NextView();
  if (!adjustments) return false;
  ParseAdjustments(*adjustments, race, text::LineNotes(reader));
  return true;
}

// Classes, aliases, combinations and thieving adjustments.
// `lines` holds each block in turn.
bool ReadRaceClasses(text::LineReader& reader, RaceEntry& race,
                     std::vector<std::string_view>& lines) {
  if (!ReadLineViewsThrough(reader, ';', lines)) return false;
  // The parsed classes own their strings, so the next block may overwrite `lines`.
  race.classLimits = ParseClassLimits(lines, text::LineNotes(reader, lines.size()));
  if (!ReadLineViewsThrough(reader, '.', lines)) return false;
  race.classAliases = ParseClassAliases(lines, text::LineNotes(reader, lines.size()));
  if (!ReadLineViewsThrough(reader, ';', lines)) return false;
  race.classCombinations = ParseClassCombinations(lines, text::LineNotes(reader, lines.size()));
  auto thieving = reader.NextView();
  if (!thieving) return false;
  race.thievingAdjustment = ParseThievingAdjustments(*thieving, text::LineNotes(reader));
  return true;
}

}  // namespace

std::vector<RaceFileEntry> ParseRaces(const std::string& content, text::Diagnostics* diagnostics) {
  // The reader works on the bytes of `content`, while the entries returned hold strings of their
  // own.
  text::LineReader reader(text::BorrowedBytes{content}, text::kShortLine, "races.txt", diagnostics);
  std::vector<RaceFileEntry> races;
  std::vector<std::string_view> lines;
  while (auto headerLine = NextHeaderView(reader)) {
    RaceHeader header = ParseRaceHeader(*headerLine, text::LineNotes(reader));
    RaceFileEntry entry;
    // Copied, not moved: the report of a dropped race below still needs the name.
    entry.race.name = header.name;
    entry.race.size = header.size;
    entry.worlds = std::move(header.worlds);
    // Taken before the record's other lines are read, while the reader still stands at the header.
    entry.line = reader.lineNumber();
    if (!ReadRaceScores(reader, entry.race) || !ReadRaceClasses(reader, entry.race, lines)) {
      reader.Report("file ends inside race \"" + header.name + "\": race dropped");
      break;
    }
    races.push_back(std::move(entry));
  }
  return races;
}

}  // namespace races
