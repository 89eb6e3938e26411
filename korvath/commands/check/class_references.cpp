/*
 * Follows the names that races and classes use for each other and reports those that lead nowhere.
 * CheckClassReferences first goes through the races, working out the faults once for each kind of
 * race and reporting them for every entry of that kind, and then looks for classes that no race
 * can take. The faults of a race depend on the classes offered to it in each world that admits it,
 * so that list is built first and shared by the checks of class entries and combinations. The
 * index supplies the worlds and races and counts the work.
 */
#include "korvath/commands/check/class_references.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "korvath/classes/class_rules.h"
#include "korvath/commands/check/list_pieces.h"
#include "korvath/races/race_rules.h"

namespace data_check {
namespace {

using classes::ClassEntry;
using races::RaceFileEntry;

void ReportRace(text::Diagnostics& findings, const RaceFileEntry& entry,
                const std::string& message) {
  findings.Report("races.txt", entry.line, "race \"" + entry.race.name + "\": " + message);
}

// " in world MK" or " in worlds MK, IT".
std::string InWorlds(const std::vector<std::string>& codes) {
  std::string joined;
  for (const std::string& code : codes) joined += (joined.empty() ? "" : ", ") + code;
  return (codes.size() == 1 ? " in world " : " in worlds ") + joined;
}

// The classes the race may take in each world it lives in, as a Dungeon Master sees them.
struct WorldClasses {
  std::string code;
  std::vector<ClassEntry> offered;
};

// A race that no known world admits gets an empty list, and then neither its class entries nor the
// classes of its combinations can be reported as missing.
std::vector<WorldClasses> ClassesByWorld(ReferenceIndex& index, const RaceFileEntry& entry) {
  std::vector<WorldClasses> byWorld;
  for (const worlds::WorldEntry& world : index.Worlds()) {
    if (!races::WorldAdmits(entry.worlds, world.code)) continue;
    byWorld.push_back({world.code, index.ClassesOffered(world, entry.race)});
  }
  return byWorld;
}

void CheckClassEntries(const RaceFileEntry& entry, const std::vector<WorldClasses>& byWorld,
                       std::vector<std::string>& faults) {
  for (const races::RaceClass& item : entry.race.classLimits) {
    std::vector<std::string> missing;
    for (const WorldClasses& world : byWorld) {
      // A class entry matches by prefix, so "Fight" would open "Fighter". The test for an empty
      // name is needed because every string starts with the empty one, and such an entry would
      // seem to open every class.
      const bool opens =
          !item.name.empty() &&
          std::any_of(world.offered.begin(), world.offered.end(),
                      [&](const ClassEntry& c) { return c.name.starts_with(item.name); });
      if (!opens) missing.push_back(world.code);
    }
    if (!missing.empty()) {
      faults.push_back("class entry \"" + item.name + "\" opens no class" + InWorlds(missing));
    }
  }
}

// A fault of the combination's own text, which no class list mends: korvath sorts the chosen
// classes' names before it compares, and chooses a class once.
std::optional<std::string> CombinationTextFault(const std::string& combination,
                                                const races::RaceEntry& race) {
  // For "Thief/Fighter" the sorted form is "Fighter/Thief"; the parts are out of order, so the
  // finding quotes the sorted text as the one to write.
  const std::vector<std::string> parts = ListPieces(combination, '/');
  std::vector<std::string> sorted = parts;
  std::sort(sorted.begin(), sorted.end());
  std::string joined;
  for (const std::string& part : sorted) joined += (joined.empty() ? "" : "/") + part;
  if (!std::is_sorted(parts.begin(), parts.end())) {
    return "never matches: the classes chosen are sorted, so it must read \"" + joined + "\"";
  }
  // Sorting has put equal parts side by side, which is what adjacent_find relies on. A repeated
  // alias is no fault, since each occurrence can stand for a different class.
  const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
  const bool isAlias = twice != sorted.end() &&
                       std::any_of(race.classAliases.begin(), race.classAliases.end(),
                                   [&](const races::ClassAlias& a) { return a.alias == *twice; });
  if (twice != sorted.end() && !isAlias) {
    return "names \"" + *twice + "\" twice: a class is chosen once";
  }
  return std::nullopt;
}

void CheckCombinations(const RaceFileEntry& entry, const std::vector<WorldClasses>& byWorld,
                       std::vector<std::string>& faults) {
  for (const std::string& combination : entry.race.classCombinations) {
    if (const auto fault = CombinationTextFault(combination, entry.race)) {
      faults.push_back("combination \"" + combination + "\" " + *fault);
      // No list of classes can mend a fault in the text, so the search by world is skipped and the
      // combination gets one finding, not two.
      continue;
    }
    std::vector<std::string> missing;
    for (const WorldClasses& world : byWorld) {
      if (CombinationClasses(combination, entry.race, world.offered).empty()) {
        missing.push_back(world.code);
      }
    }
    if (!missing.empty()) {
      faults.push_back("combination \"" + combination + "\" names a class the race cannot take" +
                       InWorlds(missing));
    }
  }
}

void CheckAliasMembers(const ReferenceIndex& index, const RaceFileEntry& entry,
                       std::vector<std::string>& faults) {
  for (const races::ClassAlias& alias : entry.race.classAliases) {
    for (const std::string& member : ListPieces(alias.members, ',')) {
      // Unlike the checks above, this one takes no account of worlds or of what the race may take.
      if (!index.NamesClass(member)) {
        faults.push_back("alias \"" + alias.alias + "\" member \"" + member + "\" names no class");
      }
    }
  }
}

// What is wrong with the class references of a race of this kind.
std::vector<std::string> RaceFaults(ReferenceIndex& index, const RaceFileEntry& entry) {
  // The texts leave out the race's name and line, because they are reused for other entries of the
  // same kind; ReportRace adds both.
  std::vector<std::string> faults;
  const std::vector<WorldClasses> byWorld = ClassesByWorld(index, entry);
  CheckClassEntries(entry, byWorld, faults);
  CheckCombinations(entry, byWorld, faults);
  CheckAliasMembers(index, entry, faults);
  return faults;
}

// Whether the class entry at `index` is read in the world: its world list admits the world,
// or it has none and no entry of the same name was taken before it.
std::vector<bool> EntriesInWorld(const DataSet& data, const std::string& code) {
  std::vector<bool> taken(data.classes.size(), false);
  std::set<std::string> names;
  for (std::size_t i = 0; i < data.classes.size(); ++i) {
    const classes::ClassFileEntry& entry = data.classes[i];
    // File order matters here. An entry without a world list gives way to an earlier entry of the
    // same name that was taken, while one with a list is judged by that list alone, even if its
    // name has been taken before.
    taken[i] = entry.worlds.empty() ? !names.contains(entry.entry.name)
                                    : races::WorldAdmits(entry.worlds, code);
    if (taken[i]) names.insert(entry.entry.name);
  }
  return taken;
}

void CheckClassesTaken(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings) {
  // Both vectors run parallel to data.classes and gather results over all worlds: one marks
  // classes some race can take, the other classes read in at least one world that has races.
  std::vector<bool> takeable(data.classes.size(), false);
  std::vector<bool> inSomeWorld(data.classes.size(), false);
  for (const worlds::WorldEntry& world : index.Worlds()) {
    // A world without races is reported once, not with each of its classes.
    if (!index.RacesLiveIn(world.code)) continue;
    std::vector<const races::RaceEntry*> living;
    for (const RaceFileEntry* race : index.DistinctRaces()) {
      if (races::WorldAdmits(race->worlds, world.code)) living.push_back(&race->race);
    }
    const std::vector<bool> inWorld = EntriesInWorld(data, world.code);
    index.Count(data.classes.size());
    for (std::size_t i = 0; i < data.classes.size(); ++i) {
      if (!inWorld[i]) continue;
      inSomeWorld[i] = true;
      // One race in one world is enough, so a class already settled costs no further search.
      if (takeable[i]) continue;
      // Counts the full number of races living in the world, although any_of may stop sooner.
      index.Count(living.size());
      takeable[i] = std::any_of(living.begin(), living.end(), [&](const races::RaceEntry* race) {
        return classes::RaceLevelLimit(*race, data.classes[i].entry.name).has_value();
      });
    }
  }
  for (std::size_t i = 0; i < data.classes.size(); ++i) {
    // A class in no world at all is reported with its world list, one in worlds without
    // races with those worlds.
    if (takeable[i] || !inSomeWorld[i]) continue;
    const classes::ClassFileEntry& entry = data.classes[i];
    findings.Report("classes.txt", entry.line,
                    "class \"" + entry.entry.name + "\": no race can take it in any world");
  }
}

}  // namespace

std::vector<std::string> CombinationClasses(const std::string& combination,
                                            const races::RaceEntry& race,
                                            const std::vector<ClassEntry>& offered) {
  // Parts are matched from left to right, each to the first class on offer that fits. With an
  // alias "Warrior" covering Fighter and Ranger, and both offered in that order, "Warrior/Warrior"
  // picks Fighter and then Ranger.
  std::vector<std::string> picked;
  for (const std::string& part : ListPieces(combination, '/')) {
    const auto covers = [&](const ClassEntry& c) {
      // A class already picked is passed over, so a repeated alias has to find a second class and
      // the result never holds a name twice.
      if (std::find(picked.begin(), picked.end(), c.name) != picked.end()) return false;
      return c.name == part ||
             std::any_of(race.classAliases.begin(), race.classAliases.end(),
                         [&](const races::ClassAlias& a) {
                           return a.alias == part && a.members.find(c.name) != std::string::npos;
                         });
    };
    const auto found = std::find_if(offered.begin(), offered.end(), covers);
    // One part without a class voids the whole combination; the classes picked so far are dropped,
    // and callers can take an empty result as failure.
    if (found == offered.end()) return {};
    picked.push_back(found->name);
  }
  return picked;
}

void CheckClassReferences(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings) {
  std::map<std::string, std::vector<std::string>> faultsByKind;
  for (const RaceFileEntry& entry : data.races) {
    index.Count(1);
    // try_emplace leaves an existing kind untouched and says so in `added`, so RaceFaults runs
    // only for the first entry of each kind. Later entries repeat its findings under their own
    // name and line.
    const auto [kind, added] = faultsByKind.try_emplace(ReferenceIndex::RaceKind(entry));
    if (added) kind->second = RaceFaults(index, entry);
    for (const std::string& fault : kind->second) ReportRace(findings, entry, fault);
  }
  CheckClassesTaken(data, index, findings);
}

}  // namespace data_check
