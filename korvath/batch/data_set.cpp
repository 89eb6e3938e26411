/*
 * Reads four text files in a fixed order and passes the content of each to its parser. All the
 * steps share one error text, and the first problem found is the one that stays.
 */
#include "korvath/batch/data_set.h"

#include "common/worlds/world_file.h"

namespace batch {
namespace {

// The file's bytes; sets the error when it is missing.
std::string Content(const files::FileRoot& files, const std::string& name, std::string& error) {
  // After an error no further file is read and the remaining parsers get empty text, so a later
  // missing file cannot replace the first message.
  if (!error.empty()) return {};
  std::optional<std::string> content = files.ReadFile(name);
  if (!content) error = name + " is missing in " + files.PathOf("").string();
  return content.value_or("");
}

}  // namespace

// The data can be partly filled when a later file fails, so a caller has to look at the error
// before using it.
LoadedDataSet LoadDataSet(const files::FileRoot& files) {
  LoadedDataSet loaded;
  std::string& error = loaded.error;
  loaded.data.worlds = worlds::ParseWorlds(Content(files, "worlds.txt", error));
  loaded.data.races = races::ParseRaces(Content(files, "races.txt", error));
  loaded.data.classes = classes::ParseClasses(Content(files, "classes.txt", error));
  loaded.data.names = ParseNames(Content(files, "names.txt", error));
  // A missing worlds.txt also reaches the parser as empty text; testing the error first keeps the
  // "is missing" message.
  if (error.empty() && loaded.data.worlds.empty()) error = "worlds.txt holds no world";
  if (error.empty() && loaded.data.names.empty()) error = "names.txt holds no name";
  return loaded;
}

}  // namespace batch
