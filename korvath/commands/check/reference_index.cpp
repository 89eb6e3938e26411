/*
 * Answers the questions that the reference checks repeat, from sets built in the constructor and
 * from two maps filled on first use. Each map is keyed by a text holding what its answer depends
 * on, so records with equal texts share one answer. The DataSet is kept by reference and
 * distinctRaces_ points into its races, so it must outlive the index and stay unchanged.
 */
#include "korvath/commands/check/reference_index.h"

#include "korvath/classes/class_rules.h"
#include "korvath/races/race_rules.h"

namespace data_check {
namespace {

// The race's class entries with their limits: all ClassesOffered reads of a race.
std::string ClassLimitsKey(const races::RaceEntry& race) {
  std::string key;
  for (const races::RaceClass& item : race.classLimits) {
    key += item.name + "(" + std::to_string(item.levelLimit) + ")\n";
  }
  return key;
}

}  // namespace

ReferenceIndex::ReferenceIndex(const DataSet& data) : data_(data) {
  std::set<std::string> codes;
  for (const worlds::WorldEntry& world : data.worlds) {
    if (codes.insert(world.code).second) worlds_.push_back(world);
  }
  std::set<std::string> kinds;
  for (const races::RaceFileEntry& race : data.races) {
    if (kinds.insert(RaceKind(race)).second) distinctRaces_.push_back(&race);
  }
  // Must follow the two loops above: WorldsAdmitting walks worlds_ and keeps its answer, so asking
  // earlier would store empty lists for good.
  for (const races::RaceFileEntry* race : distinctRaces_) {
    for (const std::string& code : WorldsAdmitting(race->worlds)) codesWithRaces_.insert(code);
  }
  for (const classes::ClassFileEntry& entry : data.classes) classNames_.insert(entry.entry.name);
  for (const worlds::WorldEntry& world : worlds_) codes_.insert(world.code);
  checks_ = data.races.size() + data.classes.size() + data.worlds.size();
}

std::string ReferenceIndex::RaceKind(const races::RaceFileEntry& race) {
  std::string kind = race.worlds + "\n" + race.race.size + "\n" + ClassLimitsKey(race.race);
  for (const races::ClassAlias& alias : race.race.classAliases) {
    kind += alias.alias + "=" + alias.members + "\n";
  }
  for (const std::string& combination : race.race.classCombinations) kind += combination + "\n";
  // One index reads both arrays, so the adjustments must be at least as many as the maxima.
  for (std::size_t i = 0; i < race.race.attributeMaximum.size(); ++i) {
    kind += std::to_string(race.race.attributeMaximum[i]) + "," +
            std::to_string(race.race.attributeAdjustment[i]) + ";";
  }
  return kind;
}

// The returned reference stays valid while the index lives, as later insertions into a std::map
// move no entry.
const std::vector<std::string>& ReferenceIndex::WorldsAdmitting(const std::string& list) {
  ++checks_;
  const auto [found, added] = admitting_.try_emplace(list);
  if (added) {
    checks_ += worlds_.size();
    for (const worlds::WorldEntry& world : worlds_) {
      if (races::WorldAdmits(list, world.code)) found->second.push_back(world.code);
    }
  }
  return found->second;
}

const std::vector<classes::ClassEntry>& ReferenceIndex::ClassesOffered(
    const worlds::WorldEntry& world, const races::RaceEntry& race) {
  ++checks_;
  // The race's name is not part of the key: two races with equal class limits share one answer.
  const auto [found, added] = offered_.try_emplace(world.code + "\n" + ClassLimitsKey(race));
  if (added) {
    // Only the entries the race may take reach ClassesOffered, which copies what it is given.
    std::vector<classes::ClassFileEntry> open;
    for (const classes::ClassFileEntry& entry : data_.classes) {
      if (classes::RaceLevelLimit(race, entry.entry.name)) open.push_back(entry);
    }
    checks_ += data_.classes.size();
    found->second =
        classes::ClassesOffered(std::move(open), world, race, 'D', attributes::Attributes{});
  }
  return found->second;
}

}  // namespace data_check
