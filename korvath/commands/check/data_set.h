#pragma once
// What the data check's readers produced, for the checks of references between the files.

#include <vector>

#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"
#include "common/spells/spell_file.h"
#include "common/worlds/world_entry.h"
#include "korvath/classes/class_file.h"
#include "korvath/proficiencies/mythos.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"
#include "korvath/races/race_file.h"

namespace data_check {

// Records of a reader that keeps no line numbers, with the line each starts on.
template <typename Record>
struct Records {
  std::vector<Record> entries;
  std::vector<int> lines;  // one per entry; 0 where the line was not found
};

struct DataSet {
  std::vector<worlds::WorldEntry> worlds;
  std::vector<races::RaceFileEntry> races;
  std::vector<classes::ClassFileEntry> classes;
  Records<proficiencies::WeaponGroup> groups;
  Records<proficiencies::Mythos> mythoi;
  Records<proficiencies::WeaponProficiencyLine> weapons;
  Records<proficiencies::NonweaponProficiencyLine> nonweapons;
  std::vector<spells::SchoolEntry> schools;
  std::vector<spells::SourceEntry> sources;
  Records<spells::SpellRecord> spells;
};

}  // namespace data_check
