#include "korvath/commands/check/world_references.h"

#include <algorithm>

#include "korvath/commands/check/list_pieces.h"
#include "korvath/races/race_rules.h"

namespace data_check {

bool CheckWorldList(const RecordPlace& place, const std::string& worldList, bool emptyAdmitsAll,
                    const std::vector<worlds::WorldEntry>& worlds, text::Diagnostics& findings) {
  if (worldList.empty() && emptyAdmitsAll) return !worlds.empty();
  const auto report = [&](const std::string& message) {
    findings.Report(place.file, place.line, place.record + ": " + message);
  };
  const bool admitsSome = std::any_of(worlds.begin(), worlds.end(), [&](const auto& world) {
    return races::WorldAdmits(worldList, world.code);
  });
  if (!admitsSome) {
    report("world list \"" + worldList + "\" admits no world of worlds.txt");
    return false;
  }
  for (const std::string& code : ListPieces(worldList, ',')) {
    const bool named = std::any_of(worlds.begin(), worlds.end(),
                                   [&](const auto& world) { return world.code == code; });
    if (!named) report("world code \"" + code + "\" names no world of worlds.txt");
  }
  return true;
}

bool RacesLiveIn(const DataSet& data, const std::string& code) {
  return std::any_of(data.races.begin(), data.races.end(), [&](const races::RaceFileEntry& race) {
    return races::WorldAdmits(race.worlds, code);
  });
}

void CheckWorldReferences(const DataSet& data, text::Diagnostics& findings) {
  for (const worlds::WorldEntry& world : data.worlds) {
    if (RacesLiveIn(data, world.code)) continue;
    findings.Report("races.txt", 0,
                    "no race lives in world \"" + world.code +
                        "\": korvath shows \"No races available !\" there");
  }
  for (const races::RaceFileEntry& entry : data.races) {
    CheckWorldList({"races.txt", entry.line, "race \"" + entry.race.name + "\""}, entry.worlds,
                   false, data.worlds, findings);
  }
  for (const classes::ClassFileEntry& entry : data.classes) {
    CheckWorldList({"classes.txt", entry.line, "class \"" + entry.entry.name + "\""}, entry.worlds,
                   true, data.worlds, findings);
  }
}

}  // namespace data_check
