#include "tools/brannock/race_kits.h"

#include "korvath/races/race_lines.h"
#include "tools/brannock/class_list_lines.h"
#include "tools/brannock/thief_kits.h"
#include "tools/common/record_copier.h"

namespace tools {
namespace {

// The class lines, read as the race reader reads them, with the kits added, written back.
// False when the input ends inside them (they are then copied unchanged).
bool RewriteClassList(RecordCopier& copier) {
  std::vector<std::string> lines;
  if (!copier.ReadThrough(';', lines)) {
    for (const std::string& line : lines) copier.Write(line);
    return false;
  }
  std::vector<races::RaceClass> classes = races::ParseClassLimits(lines);
  AddThiefKits(classes);
  for (const std::string& line : ClassListLines(classes)) copier.Write(line);
  return true;
}

// False when the input ends inside the race.
bool ConvertRace(RecordCopier& copier, const std::string& header) {
  copier.Write(header);
  if (!copier.CopyThroughLineStarting('.') || !copier.CopyLines(2) || !RewriteClassList(copier)) {
    return false;
  }
  return copier.CopyThrough('.') && copier.CopyThrough(';') && copier.CopyLines(1);
}

}  // namespace

Conversion AddKitsToRaces(const std::string& input) {
  RecordCopier copier(input);
  while (auto header = copier.NextHeader()) {
    if (!ConvertRace(copier, *header)) break;
  }
  return {copier.TakeOutput(), "", {}};
}

}  // namespace tools
