/*
 * Looks through the level tables of each class for gaps and for experience that fails to rise,
 * then asks whether a race able to take the class can reach its minimum scores. CheckClassLevels
 * runs the three checks on every class entry and gives them a callback that adds the file, line
 * and class name, so the checks themselves pass on only the message. The race check also adds to
 * the index's count of work done.
 */
#include "korvath/commands/check/class_levels.h"

#include <algorithm>
#include <functional>

#include "korvath/classes/class_rules.h"

namespace data_check {
namespace {

using classes::ClassEntry;

// "level 7" or "levels 1 to 6".
std::string Levels(int first, int last) {
  return first == last ? "level " + std::to_string(first)
                       : "levels " + std::to_string(first) + " to " + std::to_string(last);
}

// Each run of levels from `from` to 20 for which `lacks` holds, as one text.
std::vector<std::string> LevelRuns(int from, const std::function<bool(int level)>& lacks) {
  // Neighbouring levels are merged into one finding: if levels 1 to 6 and level 9 lack something,
  // the result is "levels 1 to 6" and "level 9".
  std::vector<std::string> runs;
  for (int level = from; level <= classes::kLevels;) {
    if (!lacks(level)) {
      ++level;
      continue;
    }
    const int first = level;
    while (level <= classes::kLevels && lacks(level)) ++level;
    // The inner loop stops one level past the run, hence the minus one.
    runs.push_back(Levels(first, level - 1));
  }
  return runs;
}

// The tables are indexed from 0 and levels from 1. The level must be at least 1, as 0 would wrap
// to a huge index.
std::size_t At(int level) {
  return static_cast<std::size_t>(level - 1);
}

void CheckLevelGaps(const ClassEntry& entry, const std::function<void(std::string)>& report) {
  const auto noSaves = [&](int level) {
    const auto& saves = entry.savingThrowsByLevel[At(level)];
    // A single saving throw other than 0 is enough for the level to count as filled.
    return std::all_of(saves.begin(), saves.end(), [](std::int8_t save) { return save == 0; });
  };
  for (const std::string& run : LevelRuns(1, noSaves)) report(run + " without saving throws");
  for (const std::string& run :
       LevelRuns(1, [&](int level) { return entry.thac0ByLevel[At(level)] == 0; })) {
    report(run + " without THAC0");
  }
  // Starts at level 2, so a 0 for level 1 is not reported.
  for (const std::string& run :
       LevelRuns(2, [&](int level) { return entry.experienceNeeded[At(level)] == 0; })) {
    report(run + " without experience: every character counts as having reached them");
  }
}

void CheckExperienceRises(const ClassEntry& entry, const std::function<void(std::string)>& report) {
  for (int level = 3; level <= classes::kLevels; ++level) {
    const std::int32_t before = entry.experienceNeeded[At(level - 1)];
    const std::int32_t needed = entry.experienceNeeded[At(level)];
    // A 0 is a gap that CheckLevelGaps reports already. Equal values do count as not rising: 2000
    // followed by 2000 is a finding.
    if (before == 0 || needed == 0 || needed > before) continue;
    report("experience does not rise from level " + std::to_string(level - 1) + " to " +
           std::to_string(level) + " (" + std::to_string(before) + ", then " +
           std::to_string(needed) + ")");
  }
}

// The race reaches the minimum: some score its limits allow, adjusted, meets each one.
bool MeetsMinimum(const races::RaceEntry& race, const ClassEntry& entry) {
  for (std::size_t i = 0; i < entry.attributeMinimum.size(); ++i) {
    // The best adjusted score decides: a maximum of 18 with an adjustment of -1 gives 17, which
    // meets a minimum of 17 but not 18.
    if (race.attributeMaximum[i] + race.attributeAdjustment[i] < entry.attributeMinimum[i]) {
      return false;
    }
  }
  return true;
}

void CheckMinimumReached(ReferenceIndex& index, const ClassEntry& entry,
                         const std::function<void(std::string)>& report) {
  // Tells a class whose takers all fall short from one that has no takers.
  bool taken = false;
  index.Count(index.DistinctRaces().size());
  for (const races::RaceFileEntry* race : index.DistinctRaces()) {
    if (!classes::RaceLevelLimit(race->race, entry.name)) continue;
    if (MeetsMinimum(race->race, entry)) return;
    taken = true;
  }
  // A class no race takes at all is reported with the references.
  if (taken) report("no race that may take it can reach its minimum scores");
}

}  // namespace

void CheckClassLevels(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings) {
  for (const classes::ClassFileEntry& file : data.classes) {
    const auto report = [&](const std::string& message) {
      findings.Report("classes.txt", file.line, "class \"" + file.entry.name + "\": " + message);
    };
    CheckLevelGaps(file.entry, report);
    CheckExperienceRises(file.entry, report);
    CheckMinimumReached(index, file.entry, report);
  }
}

}  // namespace data_check
