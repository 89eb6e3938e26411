#pragma once
// The data files a batch of random characters is made from, read once through the
// product's readers.

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/worlds/world_entry.h"
#include "korvath/classes/class_file.h"
#include "korvath/commands/shared/name_list.h"
#include "korvath/commands/shared/random_proficiencies.h"
#include "korvath/commands/shared/random_spellbook.h"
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

LoadedDataSet LoadDataSet(const files::FileRoot& files);

}  // namespace batch
