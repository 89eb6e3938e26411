#pragma once
// What the reference checks ask again and again, worked out once per distinct question: a
// data set repeated or grown by copies asks the same questions of more records, so the
// checks grow with the records, not with their product.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "korvath/classes/class_entry.h"
#include "korvath/commands/check/data_set.h"

namespace data_check {

class ReferenceIndex {
 public:
  explicit ReferenceIndex(const DataSet& data);

  // One world of each code, in file order.
  const std::vector<worlds::WorldEntry>& Worlds() const { return worlds_; }
  // Whether some race lives in the world: korvath shows "No races available !" where none does.
  bool RacesLiveIn(const std::string& code) const { return codesWithRaces_.contains(code); }
  // The codes of Worlds() the world list admits (a plain substring test, as the programs do).
  const std::vector<std::string>& WorldsAdmitting(const std::string& list);
  // Whether a world of worlds.txt has exactly this code.
  bool NamesWorld(const std::string& code) const { return codes_.contains(code); }
  // The first race of each kind: the same world list, size, class entries, aliases,
  // combinations, maxima and adjustments, which every reference of a race depends on.
  const std::vector<const races::RaceFileEntry*>& DistinctRaces() const { return distinctRaces_; }
  // The text that tells races of one kind apart.
  static std::string RaceKind(const races::RaceFileEntry& race);
  // The classes the race may take in the world, as a Dungeon Master sees them.
  const std::vector<classes::ClassEntry>& ClassesOffered(const worlds::WorldEntry& world,
                                                         const races::RaceEntry& race);
  // Whether some class of classes.txt has exactly this name.
  bool NamesClass(const std::string& name) const { return classNames_.contains(name); }

  // The reference checks made so far: each record looked at, each answer worked out or
  // looked up.
  std::size_t checks() const { return checks_; }
  void Count(std::size_t checks) { checks_ += checks; }

 private:
  const DataSet& data_;
  std::vector<worlds::WorldEntry> worlds_;
  std::set<std::string> codes_;
  std::set<std::string> codesWithRaces_;
  std::vector<const races::RaceFileEntry*> distinctRaces_;
  std::set<std::string> classNames_;
  std::map<std::string, std::vector<std::string>> admitting_;
  std::map<std::string, std::vector<classes::ClassEntry>> offered_;
  std::size_t checks_ = 0;
};

}  // namespace data_check
