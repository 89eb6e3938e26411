#include "korvath/races/race_file.h"

#include "korvath/races/line_fields.h"
#include "korvath/races/race_lines.h"
#include "korvath/races/record_lines.h"

namespace races {
namespace {

// Description, attribute limits and adjustments; false when the file ends inside them.
bool ReadRaceScores(text::LineReader& reader, RaceEntry& race) {
  auto description = ReadDescription(reader);
  if (!description) return false;
  race.description = std::move(*description);
  auto limits = reader.Next();
  if (!limits) return false;
  ParseAttributeLimits(*limits, race, LineNotes(reader));
  auto adjustments = reader.Next();
  if (!adjustments) return false;
  ParseAdjustments(*adjustments, race, LineNotes(reader));
  return true;
}

// Classes, aliases, combinations and thieving adjustments.
bool ReadRaceClasses(text::LineReader& reader, RaceEntry& race) {
  auto classLines = ReadLinesThrough(reader, ';');
  if (!classLines) return false;
  race.classLimits = ParseClassLimits(*classLines, LineNotes(reader, classLines->size()));
  auto aliasLines = ReadLinesThrough(reader, '.');
  if (!aliasLines) return false;
  race.classAliases = ParseClassAliases(*aliasLines, LineNotes(reader, aliasLines->size()));
  auto combinationLines = ReadLinesThrough(reader, ';');
  if (!combinationLines) return false;
  race.classCombinations =
      ParseClassCombinations(*combinationLines, LineNotes(reader, combinationLines->size()));
  auto thieving = reader.Next();
  if (!thieving) return false;
  race.thievingAdjustment = ParseThievingAdjustments(*thieving, LineNotes(reader));
  return true;
}

}  // namespace

std::vector<RaceFileEntry> ParseRaces(const std::string& content, text::Diagnostics* diagnostics) {
  text::LineReader reader(content, text::kShortLine, "races.txt", diagnostics);
  std::vector<RaceFileEntry> races;
  while (auto headerLine = NextHeaderLine(reader)) {
    const RaceHeader header = ParseRaceHeader(*headerLine, LineNotes(reader));
    RaceFileEntry entry;
    entry.race.name = header.name;
    entry.race.size = header.size;
    entry.worlds = header.worlds;
    entry.line = reader.lineNumber();
    if (!ReadRaceScores(reader, entry.race) || !ReadRaceClasses(reader, entry.race)) {
      reader.Report("file ends inside race \"" + header.name + "\": race dropped");
      break;
    }
    races.push_back(std::move(entry));
  }
  return races;
}

}  // namespace races
