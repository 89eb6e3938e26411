#pragma once
// What the data check's readers produced, for the checks of references between the files.

#include <vector>

#include "common/worlds/world_entry.h"
#include "korvath/classes/class_file.h"
#include "korvath/races/race_file.h"

namespace data_check {

struct DataSet {
  std::vector<worlds::WorldEntry> worlds;
  std::vector<races::RaceFileEntry> races;
  std::vector<classes::ClassFileEntry> classes;
};

}  // namespace data_check
