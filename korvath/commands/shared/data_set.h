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
#include "korvath/commands/shared/name_list.h"
#include "korvath/proficiencies/mythos.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_file.h"

namespace batch {

// The proficiency files; empty lists for missing files, as the steps have them.
struct ProficiencyCatalogues {
  std::vector<proficiencies::WeaponGroup> groups;
  std::vector<proficiencies::Mythos> mythoi;
  std::vector<proficiencies::WeaponProficiencyLine> weapons;
  std::vector<proficiencies::NonweaponProficiencyLine> nonweapons;
};

// The spell files a wizard's book is drawn from.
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
  ProficiencyCatalogues proficiencies;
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
