/*
 * Checks the world lists of records against the known worlds, and the worlds against the races
 * that live in them. CheckWorldList does the work for one record and is called for every race and
 * class, with a flag for what an empty list means.
 */
#include "korvath/commands/check/world_references.h"

#include "korvath/commands/check/list_pieces.h"

namespace data_check {

bool CheckWorldList(const RecordPlace& place, const std::string& worldList, bool emptyAdmitsAll,
                    ReferenceIndex& index, text::Diagnostics& findings) {
  if (worldList.empty() && emptyAdmitsAll) return !index.Worlds().empty();
  const auto report = [&](const std::string& message) {
    findings.Report(place.file, place.line, place.record + ": " + message);
  };
  // A list that admits nothing gives this one finding and stops, so its codes are not reported
  // again one by one.
  if (index.WorldsAdmitting(worldList).empty()) {
    report("world list \"" + worldList + "\" admits no world of worlds.txt");
    return false;
  }
  for (const std::string& code : ListPieces(worldList, ',')) {
    if (!index.NamesWorld(code)) report("world code \"" + code + "\" names no world of worlds.txt");
  }
  return true;
}

void CheckWorldReferences(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings) {
  for (const worlds::WorldEntry& world : index.Worlds()) {
    if (index.RacesLiveIn(world.code)) continue;
    findings.Report("races.txt", 0,
                    "no race lives in world \"" + world.code +
                        "\": korvath shows \"No races available !\" there");
  }
  for (const races::RaceFileEntry& entry : data.races) {
    CheckWorldList({"races.txt", entry.line, "race \"" + entry.race.name + "\""}, entry.worlds,
                   false, index, findings);
  }
  for (const classes::ClassFileEntry& entry : data.classes) {
    CheckWorldList({"classes.txt", entry.line, "class \"" + entry.entry.name + "\""}, entry.worlds,
                   true, index, findings);
  }
}

}  // namespace data_check
