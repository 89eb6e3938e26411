#pragma once
// The data files the command-line modes make and read characters with, read once through
// the product's readers.

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"
#include "common/worlds/world_entry.h"
#include "korvath/classes/class_file.h"
#include "korvath/proficiencies/mythos.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_file.h"

namespace batch {

struct ProficiencyCatalogues {
  std::vector<proficiencies::WeaponGroup> groups;
  std::vector<proficiencies::Mythos> mythoi;
  std::vector<proficiencies::WeaponProficiencyLine> weapons;
  std::vector<proficiencies::NonweaponProficiencyLine> nonweapons;
};

struct SpellCatalogueFiles {
  std::vector<spells::SchoolEntry> schools;
  std::vector<spells::SourceEntry> sources;
  std::string spells;  // the content of spells.txt, filtered per character
};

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
