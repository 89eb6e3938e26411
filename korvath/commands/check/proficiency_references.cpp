#include "korvath/commands/check/proficiency_references.h"

#include <algorithm>
#include <set>

#include "korvath/classes/class_rules.h"
#include "korvath/commands/check/list_pieces.h"
#include "korvath/commands/check/world_references.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/proficiencies/weapon_openness.h"
#include "korvath/races/race_rules.h"

namespace data_check {
namespace {

using classes::ClassEntry;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::vector<proficiencies::WeaponProficiency> WeaponCatalogue(const DataSet& data) {
  std::vector<proficiencies::WeaponProficiency> catalogue;
  for (const auto& line : data.weapons.entries) catalogue.push_back(line.proficiency);
  return catalogue;
}

void CheckGroupMembers(const DataSet& data, text::Diagnostics& findings) {
  const auto catalogue = WeaponCatalogue(data);
  for (std::size_t i = 0; i < data.groups.entries.size(); ++i) {
    const proficiencies::WeaponGroup& group = data.groups.entries[i];
    for (const std::string& member : group.members) {
      if (proficiencies::FirstBeginningWith(catalogue, member)) continue;
      findings.Report("wpgroups.txt", data.groups.lines[i],
                      "group " + Quoted(group.name) + ": member " + Quoted(member) +
                          " names no weapon of weapprof.txt");
    }
  }
}

// The names of the weapon proficiencies some single class of some race may take in some
// world.
std::set<std::string> WeaponsOffered(const DataSet& data) {
  std::set<std::string> open;
  for (const worlds::WorldEntry& world : data.worlds) {
    for (const races::RaceFileEntry& race : data.races) {
      if (!races::WorldAdmits(race.worlds, world.code)) continue;
      for (const ClassEntry& offered :
           classes::ClassesOffered(data.classes, world, race.race, 'D', attributes::Attributes{})) {
        std::vector<ClassEntry> single = {offered};
        const auto weapons = proficiencies::MythosWeapons(data.mythoi.entries, single, world.code);
        for (const auto& weapon :
             proficiencies::WeaponProficienciesOffered(data.weapons.entries, data.groups.entries,
                                                       single, race.race, world.code, weapons)) {
          open.insert(weapon.name);
        }
      }
    }
  }
  return open;
}

void CheckWeaponProficiencies(const DataSet& data, text::Diagnostics& findings) {
  const std::set<std::string> open = WeaponsOffered(data);
  for (std::size_t i = 0; i < data.weapons.entries.size(); ++i) {
    const auto& line = data.weapons.entries[i];
    const RecordPlace place{"weapprof.txt", data.weapons.lines[i],
                            "weapon proficiency " + Quoted(line.proficiency.name)};
    const bool inSomeWorld = CheckWorldList(place, line.worlds, true, data.worlds, findings);
    // In a world without races no class is offered anything; that world is reported.
    const bool amongRaces =
        std::any_of(data.worlds.begin(), data.worlds.end(), [&](const worlds::WorldEntry& w) {
          return (line.worlds.empty() || races::WorldAdmits(line.worlds, w.code)) &&
                 RacesLiveIn(data, w.code);
        });
    if (inSomeWorld && amongRaces && !open.contains(line.proficiency.name)) {
      findings.Report(place.file, place.line,
                      place.record + ": no class is offered it in any world");
    }
  }
}

// The non-weapon group codes of every class, "Gen" included.
std::set<std::string> NonweaponGroupCodes(const DataSet& data) {
  std::set<std::string> codes = {"Gen"};
  for (const classes::ClassFileEntry& entry : data.classes) {
    codes.insert(entry.entry.nonweaponGroups.begin(), entry.entry.nonweaponGroups.end());
  }
  return codes;
}

void CheckNonweaponProficiencies(const DataSet& data, text::Diagnostics& findings) {
  const std::set<std::string> codes = NonweaponGroupCodes(data);
  for (std::size_t i = 0; i < data.nonweapons.entries.size(); ++i) {
    const auto& line = data.nonweapons.entries[i];
    const RecordPlace place{"nonwprof.txt", data.nonweapons.lines[i],
                            "non-weapon proficiency " + Quoted(line.proficiency.name)};
    CheckWorldList(place, line.worlds, true, data.worlds, findings);
    for (const std::string& code : ListPieces(line.classGroups, ',')) {
      if (codes.contains(code)) continue;
      findings.Report(place.file, place.line,
                      place.record + ": group " + Quoted(code) + " is no class's group");
    }
  }
}

void CheckMythoi(const DataSet& data, text::Diagnostics& findings) {
  const auto catalogue = WeaponCatalogue(data);
  for (std::size_t i = 0; i < data.mythoi.entries.size(); ++i) {
    const proficiencies::Mythos& mythos = data.mythoi.entries[i];
    const RecordPlace place{"mythoi.txt", data.mythoi.lines[i], "mythos " + Quoted(mythos.name)};
    CheckWorldList(place, mythos.worldCode, true, data.worlds, findings);
    const bool binds = std::any_of(
        data.classes.begin(), data.classes.end(), [&](const classes::ClassFileEntry& c) {
          return !c.entry.name.empty() && mythos.name.starts_with(c.entry.name);
        });
    if (!binds) findings.Report(place.file, place.line, place.record + ": binds no class");
    for (const std::string& weapon : mythos.weapons) {
      if (proficiencies::FirstBeginningWith(catalogue, weapon)) continue;
      findings.Report(
          place.file, place.line,
          place.record + ": weapon " + Quoted(weapon) + " opens no proficiency of weapprof.txt");
    }
  }
}

}  // namespace

void CheckProficiencyReferences(const DataSet& data, text::Diagnostics& findings) {
  CheckGroupMembers(data, findings);
  CheckMythoi(data, findings);
  CheckWeaponProficiencies(data, findings);
  CheckNonweaponProficiencies(data, findings);
}

}  // namespace data_check
