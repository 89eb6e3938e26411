#include "korvath/commands/shared/data_set.h"

#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/worlds/world_file.h"
#include "korvath/commands/shared/name_list.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"

namespace batch {
namespace {

// The file's bytes; sets the error when it is missing or cannot be read.
std::string Content(const files::FileRoot& files, const std::string& name, std::string& error) {
  if (!error.empty()) return {};
  files::FileReading reading = files.Read(name);
  if (!reading.refusal.empty()) {
    error = files.PathOf(name).string() + " " + reading.refusal;
  } else if (!reading.content) {
    error = name + " is missing in " + files.PathOf("").string();
  }
  return reading.content.value_or("");
}

// A file whose absence only leaves its list empty.
std::string Optional(const files::FileRoot& files, const std::string& name) {
  return files.ReadFile(name).value_or("");
}

ProficiencyCatalogues ReadProficiencyCatalogues(const files::FileRoot& files) {
  return {proficiencies::ParseWeaponGroups(Optional(files, "wpgroups.txt")),
          proficiencies::ParseMythoi(Optional(files, "mythoi.txt")),
          proficiencies::ParseWeaponProficiencies(Optional(files, "weapprof.txt")),
          proficiencies::ParseNonweaponProficiencies(Optional(files, "nonwprof.txt"))};
}

}  // namespace

LoadedDataSet LoadDataSet(const files::FileRoot& files, DataUse use) {
  LoadedDataSet loaded;
  std::string& error = loaded.error;
  const bool random = use == DataUse::kRandomCharacters;
  // A file the use needs sets the error when missing; any other only leaves its part empty.
  const auto read = [&](const std::string& name, bool needed) {
    return needed ? Content(files, name, error) : Optional(files, name);
  };
  loaded.data.worlds = worlds::ParseWorlds(read("worlds.txt", true));
  loaded.data.races = races::ParseRaces(read("races.txt", true));
  loaded.data.classes = classes::ParseClasses(read("classes.txt", true));
  if (random) loaded.data.names = ParseNames(read("names.txt", true));
  loaded.data.proficiencies = ReadProficiencyCatalogues(files);
  loaded.data.spellCatalogue = {spells::ParseSchools(read("schools.txt", random)),
                                spells::ParseSources(read("sources.txt", random)),
                                read("spells.txt", random)};
  if (error.empty() && loaded.data.worlds.empty()) error = "worlds.txt holds no world";
  if (error.empty() && random && loaded.data.names.empty()) error = "names.txt holds no name";
  return loaded;
}

}  // namespace batch
