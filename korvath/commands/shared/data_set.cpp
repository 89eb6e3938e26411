/*
 * Parses the data files under one root into a DataSet, threading a single error string through the
 * reads that must succeed. After the first of those fails, later ones return empty text without a
 * read, so the parsers still run but the first failure is the one reported. The proficiency lists
 * stay outside this chain: a file missing there leaves its list empty and sets no error.
 */
#include "korvath/commands/shared/data_set.h"

#include "common/spells/school_file.h"
#include "common/spells/source_file.h"
#include "common/worlds/world_file.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_proficiency_file.h"
#include "korvath/proficiencies/weapon_group_file.h"
#include "korvath/proficiencies/weapon_proficiency_file.h"

namespace batch {
namespace {

// The file's bytes; sets the error when it is missing.
std::string Content(const files::FileRoot& files, const std::string& name, std::string& error) {
  if (!error.empty()) return {};
  // A file that exists but is empty yields a present, empty string, so it passes here; only an
  // absent one sets the error.
  std::optional<std::string> content = files.ReadFile(name);
  if (!content) error = name + " is missing in " + files.PathOf("").string();
  return content.value_or("");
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

LoadedDataSet LoadDataSet(const files::FileRoot& files) {
  LoadedDataSet loaded;
  std::string& error = loaded.error;
  loaded.data.worlds = worlds::ParseWorlds(Content(files, "worlds.txt", error));
  loaded.data.races = races::ParseRaces(Content(files, "races.txt", error));
  loaded.data.classes = classes::ParseClasses(Content(files, "classes.txt", error));
  loaded.data.names = ParseNames(Content(files, "names.txt", error));
  loaded.data.proficiencies = ReadProficiencyCatalogues(files);
  // A braced list is evaluated left to right, so with both schools.txt and sources.txt missing the
  // error names schools.txt.
  loaded.data.spellCatalogue = {spells::ParseSchools(Content(files, "schools.txt", error)),
                                spells::ParseSources(Content(files, "sources.txt", error)),
                                Content(files, "spells.txt", error)};
  // Tested only while no error is set, so that a missing worlds.txt keeps its own message instead
  // of being reported as holding no world.
  if (error.empty() && loaded.data.worlds.empty()) error = "worlds.txt holds no world";
  if (error.empty() && loaded.data.names.empty()) error = "names.txt holds no name";
  return loaded;
}

}  // namespace batch
