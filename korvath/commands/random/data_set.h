#pragma once
// The data files a batch of random characters is made from, read once through the
// product's readers.

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/worlds/world_entry.h"
#include "korvath/classes/class_file.h"
#include "korvath/commands/random/name_list.h"
#include "korvath/commands/random/random_proficiencies.h"
#include "korvath/commands/random/random_spellbook.h"
#include "korvath/races/race_file.h"

namespace batch {

struct DataSet {
  std::vector<worlds::WorldEntry> worlds;
  std::vector<races::RaceFileEntry> races;
  std::vector<classes::ClassFileEntry> classes;
  std::vector<std::string> names;
  ProficiencyCatalogues proficiencies;  // empty lists for missing files, as the steps have
  SpellCatalogueFiles spellCatalogue;
};

struct LoadedDataSet {
  DataSet data;
  std::string error;  // the file that is missing or unreadable, and why
};

// What the data is read for: random characters need every file (names.txt for their
// names, the spell files for their spellbooks); a saved sheet only the world, race and
// class files, the others adding what they hold when they are there.
enum class DataUse { kRandomCharacters, kSavedSheet };

LoadedDataSet LoadDataSet(const files::FileRoot& files, DataUse use = DataUse::kRandomCharacters);

}  // namespace batch
