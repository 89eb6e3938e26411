#pragma once
// For the roster's tests: a party of eight made as --random makes characters, saved as sheets
// with their JSON documents in a folder that holds the shipped data set.

#include <filesystem>
#include <string>
#include <vector>

#include "common/testing/harness.h"
#include "korvath/character_json/character_json.h"
#include "korvath/commands/random/random_character.h"
#include "korvath/commands/shared/data_set.h"
#include "korvath/sheet/character_sheet.h"
#include "korvath/sheet/save_rules.h"

namespace roster::testing {

struct SavedMember {
  std::string sheet;  // the path of its character file
  std::string json;   // the path of its JSON document
};

// Eight characters of every world at levels 1 to 8, their classes at random; two of the
// names hold what CSV must quote and a character CP437 has beyond ASCII.
inline std::vector<SavedMember> SaveParty(const testing_support::TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(KORVATH_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".txt")) folder.CopyFrom(entry.path(), name);
  }
  const batch::DataSet data = batch::LoadDataSet(files::FileRoot(folder.path())).data;
  const char* names[] = {"Tamsin \"Quick\" Fen, the Bold",
                         "K\x91l of the Isles",
                         "Aldric",
                         "Brisa",
                         "Corvin",
                         "Dagny",
                         "Eamon",
                         "Ffion"};
  const char* worlds[] = {"MK", "DS", "IT"};
  std::vector<SavedMember> party;
  for (int k = 0; k < 8; ++k) {
    batch::RandomOptions options;
    options.mode = 'D';
    options.worldCode = worlds[k % 3];
    options.level = 1 + k;
    random_source::RandomSource random(100 + k);
    batch::RandomCharacter made = batch::MakeRandomCharacter(data, options, random);
    made.character.name = names[k];
    const std::string file =
        sheet::DefaultFileName(std::to_string(k) + made.character.name, made.character.world.code);
    folder.Write(file, sheet::CharacterSheet(made.character, true));
    folder.Write(character_json::JsonFileName(file), character_json::CharacterJson(made.character));
    party.push_back({(folder.path() / file).string(),
                     (folder.path() / character_json::JsonFileName(file)).string()});
  }
  return party;
}

}  // namespace roster::testing
