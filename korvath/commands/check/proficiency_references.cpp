/*
 * Checks what weapon groups, mythoi, weapon and non-weapon proficiencies refer to within one
 * loaded DataSet, and reports each broken reference under its file and line. The four checks
 * append to the same Diagnostics one after the other, so their order is the order of the findings.
 * The two that look up weapon texts share one WeaponNames, which remembers its answers. The costly
 * questions about worlds, races and classes go through ReferenceIndex, which also counts the work
 * done.
 */
#include "korvath/commands/check/proficiency_references.h"

#include <algorithm>
#include <map>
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

// Whether a text opens some weapon of weapprof.txt (the first one it begins), once per text.
class WeaponNames {
 public:
  WeaponNames(const DataSet& data, ReferenceIndex& index) : index_(index) {
    for (const auto& line : data.weapons.entries) catalogue_.push_back(line.proficiency);
  }
  // Costs one check per question, and one per catalogue entry when the text is new: with 50
  // weapons, the same text asked three times counts 3 + 50 = 53.
  bool Opens(const std::string& text) {
    index_.Count(1);
    // A text already known keeps its answer; a new one enters as false and is worked out below.
    const auto [found, added] = known_.try_emplace(text);
    if (added) {
      index_.Count(catalogue_.size());
      found->second = proficiencies::FirstBeginningWith(catalogue_, text).has_value();
    }
    return found->second;
  }

 private:
  // Borrowed, so the index must outlive this object.
  ReferenceIndex& index_;
  std::vector<proficiencies::WeaponProficiency> catalogue_;
  std::map<std::string, bool> known_;
};

void CheckGroupMembers(const DataSet& data, WeaponNames& weapons, text::Diagnostics& findings) {
  // entries and lines run in parallel: lines[i] is the line number of entries[i].
  for (std::size_t i = 0; i < data.groups.entries.size(); ++i) {
    const proficiencies::WeaponGroup& group = data.groups.entries[i];
    for (const std::string& member : group.members) {
      if (weapons.Opens(member)) continue;
      findings.Report("wpgroups.txt", data.groups.lines[i],
                      "group " + Quoted(group.name) + ": member " + Quoted(member) +
                          " names no weapon of weapprof.txt");
    }
  }
}

// One of each: openness reads nothing else of a line, and of the groups only whether one's
// name starts the proficiency's.
template <typename Entry, typename Key>
std::vector<Entry> Distinct(const std::vector<Entry>& entries, Key key) {
  std::set<std::string> seen;
  std::vector<Entry> distinct;
  for (const Entry& entry : entries) {
    // insert reports true only for a key not seen before, so the first entry of each key stays, in
    // list order.
    if (seen.insert(key(entry)).second) distinct.push_back(entry);
  }
  return distinct;
}

// The names of the weapon proficiencies some single class of some race may take in some
// world: worked out once per world, class and race size.
std::set<std::string> WeaponsOffered(const DataSet& data, ReferenceIndex& index) {
  // The line breaks keep the fields apart: without them "ab" + "c" and "a" + "bc" would be one
  // key, and a line would be lost.
  const auto lines = Distinct(data.weapons.entries, [](const auto& line) {
    return line.proficiency.name + "\n" + line.proficiency.size + "\n" + line.worlds + "\n" +
           line.classGroups;
  });
  const auto groups =
      Distinct(data.groups.entries, [](const proficiencies::WeaponGroup& g) { return g.name; });
  std::set<std::string> open, asked;
  for (const worlds::WorldEntry& world : index.Worlds()) {
    for (const races::RaceFileEntry* race : index.DistinctRaces()) {
      if (!races::WorldAdmits(race->worlds, world.code)) continue;
      for (const ClassEntry& offered : index.ClassesOffered(world, race->race)) {
        index.Count(1);
        // The key must hold all that the answer depends on: of the class its name and group, of
        // the race only whether its size is 'S'. Races of sizes 'M' and 'L' thus ask the same
        // question, and the second is skipped. A rule that read more of a class or race would need
        // a longer key here.
        const std::string question = world.code + "\n" + offered.name + "\n" + offered.group +
                                     "\n" + (race->race.size == 'S' ? "S" : "");
        if (!asked.insert(question).second) continue;
        index.Count(lines.size());
        std::vector<ClassEntry> single = {offered};
        const auto weapons = proficiencies::MythosWeapons(data.mythoi.entries, single, world.code);
        for (const auto& weapon : proficiencies::WeaponProficienciesOffered(
                 lines, groups, single, race->race, world.code, weapons)) {
          open.insert(weapon.name);
        }
      }
    }
  }
  return open;
}

void CheckWeaponProficiencies(const DataSet& data, ReferenceIndex& index,
                              text::Diagnostics& findings) {
  // Worked out once for all lines; the loop below then needs only a set lookup for each.
  const std::set<std::string> open = WeaponsOffered(data, index);
  for (std::size_t i = 0; i < data.weapons.entries.size(); ++i) {
    const auto& line = data.weapons.entries[i];
    const RecordPlace place{"weapprof.txt", data.weapons.lines[i],
                            "weapon proficiency " + Quoted(line.proficiency.name)};
    const bool inSomeWorld = CheckWorldList(place, line.worlds, true, index, findings);
    // In a world without races no class is offered anything; that world is reported.
    const auto& worlds = index.Worlds();
    const bool amongRaces =
        std::any_of(worlds.begin(), worlds.end(), [&](const worlds::WorldEntry& w) {
          // An empty world list counts as every world here, so it is tested before WorldAdmits is
          // asked.
          return (line.worlds.empty() || races::WorldAdmits(line.worlds, w.code)) &&
                 index.RacesLiveIn(w.code);
        });
    // Reported only when the world list and the races of those worlds do not already explain it,
    // so one cause does not give two findings. The test goes by name: of two lines with the same
    // name, one that is offered clears both.
    if (inSomeWorld && amongRaces && !open.contains(line.proficiency.name)) {
      findings.Report(place.file, place.line,
                      place.record + ": no class is offered it in any world");
    }
  }
}

// The non-weapon group codes of every class, "Gen" included.
std::set<std::string> NonweaponGroupCodes(const DataSet& data) {
  // Put in by hand, so a proficiency of the group "Gen" passes even when no class lists that code.
  std::set<std::string> codes = {"Gen"};
  for (const classes::ClassFileEntry& entry : data.classes) {
    codes.insert(entry.entry.nonweaponGroups.begin(), entry.entry.nonweaponGroups.end());
  }
  return codes;
}

void CheckNonweaponProficiencies(const DataSet& data, ReferenceIndex& index,
                                 text::Diagnostics& findings) {
  const std::set<std::string> codes = NonweaponGroupCodes(data);
  for (std::size_t i = 0; i < data.nonweapons.entries.size(); ++i) {
    const auto& line = data.nonweapons.entries[i];
    const RecordPlace place{"nonwprof.txt", data.nonweapons.lines[i],
                            "non-weapon proficiency " + Quoted(line.proficiency.name)};
    // The result is not needed: the group codes are checked whether or not the world list holds.
    CheckWorldList(place, line.worlds, true, index, findings);
    // An empty group list has no pieces and so gives no finding.
    for (const std::string& code : ListPieces(line.classGroups, ',')) {
      if (codes.contains(code)) continue;
      findings.Report(place.file, place.line,
                      place.record + ": group " + Quoted(code) + " is no class's group");
    }
  }
}

void CheckMythoi(const DataSet& data, ReferenceIndex& index, WeaponNames& weapons,
                 text::Diagnostics& findings) {
  // One name may stand in several records; the classes are searched only for the first of them,
  // but each record that binds no class is reported on its own line.
  std::map<std::string, bool> binding;  // by mythos name
  for (std::size_t i = 0; i < data.mythoi.entries.size(); ++i) {
    const proficiencies::Mythos& mythos = data.mythoi.entries[i];
    const RecordPlace place{"mythoi.txt", data.mythoi.lines[i], "mythos " + Quoted(mythos.name)};
    CheckWorldList(place, mythos.worldCode, true, index, findings);
    const auto [binds, added] = binding.try_emplace(mythos.name);
    if (added) {
      index.Count(data.classes.size());
      binds->second = std::any_of(
          data.classes.begin(), data.classes.end(), [&](const classes::ClassFileEntry& c) {
            // A mythos is bound by a class whose whole name begins its own, as "Cleric" begins
            // "Cleric of War". An empty class name begins every text and would bind every mythos,
            // so it is ruled out first.
            return !c.entry.name.empty() && mythos.name.starts_with(c.entry.name);
          });
    }
    if (!binds->second) findings.Report(place.file, place.line, place.record + ": binds no class");
    for (const std::string& weapon : mythos.weapons) {
      if (weapons.Opens(weapon)) continue;
      findings.Report(
          place.file, place.line,
          place.record + ": weapon " + Quoted(weapon) + " opens no proficiency of weapprof.txt");
    }
  }
}

}  // namespace

// The index is not const, as its caches and its count of checks grow while the checks run.
void CheckProficiencyReferences(const DataSet& data, ReferenceIndex& index,
                                text::Diagnostics& findings) {
  WeaponNames weapons(data, index);
  CheckGroupMembers(data, weapons, findings);
  CheckMythoi(data, index, weapons, findings);
  CheckWeaponProficiencies(data, index, findings);
  CheckNonweaponProficiencies(data, index, findings);
}

}  // namespace data_check
