#pragma once
// For tests: the worlds, races and classes of the shipped data set, read and filtered by the
// programs' own readers and rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/worlds/world_file.h"
#include "korvath/character/character.h"
#include "korvath/classes/class_file.h"
#include "korvath/classes/class_rules.h"
#include "korvath/races/race_file.h"
#include "korvath/races/race_rules.h"

namespace testing_support {

// The content of a file of data/; empty (and a failure) when it is missing.
inline std::string ShippedFile(const std::string& name) {
  const auto content = files::FileRoot(KORVATH_DATA_DIR).ReadFile(name);
  EXPECT_TRUE(content.has_value()) << name << " is missing from the data folder";
  return content.value_or("");
}

inline worlds::WorldEntry ShippedWorld(const std::string& code) {
  for (const worlds::WorldEntry& world : worlds::ParseWorlds(ShippedFile("worlds.txt"))) {
    if (world.code == code) return world;
  }
  ADD_FAILURE() << "no world " << code;
  return {};
}

// The race of the world as the Dungeon Master sees it (no score filter).
inline races::RaceEntry ShippedRace(const std::string& name, const std::string& code) {
  for (races::RaceEntry& race : races::RacesOffered(races::ParseRaces(ShippedFile("races.txt")),
                                                    ShippedWorld(code), 'D', {})) {
    if (race.name == name) return race;
  }
  ADD_FAILURE() << "no race " << name << " in " << code;
  return {};
}

// The classes open to the race in the world, with the race's level limits.
inline std::vector<classes::ClassEntry> ShippedClassesOf(const races::RaceEntry& race,
                                                         const std::string& code) {
  return classes::ClassesOffered(classes::ParseClasses(ShippedFile("classes.txt")),
                                 ShippedWorld(code), race, 'D', {});
}

inline bool HasClassNamed(const std::vector<classes::ClassEntry>& offered,
                          const std::string& name) {
  for (const classes::ClassEntry& entry : offered) {
    if (entry.name == name) return true;
  }
  return false;
}

// A character of the race with the named classes at the given level and every score 12;
// empty classes (and a failure) when the race may not take one of them.
inline character::Character ShippedCharacter(const std::string& race, const std::string& code,
                                             const std::vector<std::string>& classNames,
                                             std::uint8_t level) {
  character::Character character;
  character.world = ShippedWorld(code);
  character.race = ShippedRace(race, code);
  const auto offered = ShippedClassesOf(*character.race, code);
  for (const std::string& name : classNames) {
    for (const classes::ClassEntry& entry : offered) {
      if (entry.name == name) character.classes.push_back(entry);
    }
  }
  EXPECT_EQ(character.classes.size(), classNames.size()) << race << " in " << code;
  for (classes::ClassEntry& entry : character.classes) entry.level = level;
  for (attributes::AttributeValue& attribute : character.attributes) attribute.score = 12;
  return character;
}

}  // namespace testing_support
