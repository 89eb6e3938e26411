/*
 * Decides which classes a character may take and how far chosen classes push up the attribute
 * minima. ClassesOffered passes the entries in file order through the race, then the scores in
 * mode 'P', then the world. The names kept so far decide whether a later general entry is still
 * wanted, so reordering the entries can change the result. SetClassAttributeMinima acts only in
 * mode 'D'.
 */
#include "korvath/classes/class_rules.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "korvath/races/race_rules.h"

namespace classes {
namespace {

// A class with a world list needs the world in it; one without stands for every world
// unless a class of the same name was kept before it.
bool OpenInWorld(const ClassFileEntry& file, const std::unordered_set<std::string>& keptNames,
                 const worlds::WorldEntry& world) {
  if (!file.worlds.empty()) return races::WorldAdmits(file.worlds, world.code);
  return !keptNames.contains(file.entry.name);
}

}  // namespace

std::optional<std::uint8_t> RaceLevelLimit(const races::RaceEntry& race, std::string_view name) {
  std::optional<std::uint8_t> limit;
  for (const races::RaceClass& raceClass : race.classLimits) {
    // Every string starts with the empty string, so without the first test a nameless row would
    // match all classes. The loop runs on after a match, letting a later row override an earlier
    // one.
    if (!raceClass.name.empty() && name.starts_with(raceClass.name)) {
      limit = raceClass.levelLimit;
    }
  }
  return limit;
}

bool MeetsMinima(const ClassEntry& entry, const attributes::Attributes& attributes) {
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    if (attributes[i].score < entry.attributeMinimum[i]) return false;
  }
  return true;
}

std::vector<ClassEntry> ClassesOffered(std::vector<ClassFileEntry> entries,
                                       const worlds::WorldEntry& world,
                                       const races::RaceEntry& race, char mode,
                                       const attributes::Attributes& attributes) {
  std::vector<ClassEntry> kept;
  std::unordered_set<std::string> keptNames;
  for (ClassFileEntry& file : entries) {
    const auto limit = RaceLevelLimit(race, file.entry.name);
    if (!limit) continue;
    if (mode == 'P' && !MeetsMinima(file.entry, attributes)) continue;
    if (!OpenInWorld(file, keptNames, world)) continue;
    // Recorded only after all checks pass, so a rejected variant does not block the general entry.
    // It must also precede the move below, which may empty the name.
    keptNames.insert(file.entry.name);
    ClassEntry entry = std::move(file.entry);
    entry.levelLimit = *limit;
    entry.hasMythos = false;
    entry.level = 0;
    entry.previousLevel = 0;
    kept.push_back(std::move(entry));
  }
  return kept;
}

void SetClassAttributeMinima(const std::vector<ClassEntry>& classes,
                             const std::optional<races::RaceEntry>& race,
                             attributes::Attributes& attributes, char mode) {
  if (mode != 'D') return;
  for (int i = 0; i < attributes::kAttributeCount; ++i) {
    const int adjustment = race ? race->attributeAdjustment[i] : 0;
    int need = 0;
    for (const ClassEntry& entry : classes) {
      // A minimum of 9 needs 8 before a +1 adjustment, but 10 before a -1.
      need = std::max(need, entry.attributeMinimum[i] - adjustment);
    }
    attributes[i].minimum = static_cast<std::int16_t>(std::max<int>(attributes[i].minimum, need));
  }
}

}  // namespace classes
