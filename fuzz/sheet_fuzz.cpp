// The sheet writer over parsed records: worlds, races, classes and names from the input,
// a character made from them at random (seeded by the input), both forms of its sheet.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "common/worlds/world_file.h"
#include "fuzz/fuzz_input.h"
#include "korvath/batch/data_set.h"
#include "korvath/batch/name_list.h"
#include "korvath/batch/random_character.h"
#include "korvath/classes/class_file.h"
#include "korvath/races/race_file.h"
#include "korvath/sheet/character_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  // Parts: worlds.txt, races.txt, classes.txt, names.txt, then the choices.
  const std::vector<std::string> parts = fuzz_input::Parts(data, size, 5);
  batch::DataSet set{worlds::ParseWorlds(parts[0]), races::ParseRaces(parts[1]),
                     classes::ParseClasses(parts[2]), batch::ParseNames(parts[3])};
  const std::string& choices = parts[4];
  const auto choice = [&](std::size_t i) {
    return i < choices.size() ? static_cast<std::uint8_t>(choices[i]) : 0;
  };
  batch::RandomOptions options;
  options.mode = choice(0) % 2 ? 'D' : 'P';
  options.method = 1 + choice(1) % 6;
  if (choice(2) % 3 == 1) options.level = 1 + choice(3) % 20;
  if (choice(2) % 3 == 2) options.experience = choice(3) * 997 * (1 + choice(4));
  // Options naming a race and a class of the files, which may not go together.
  if (choice(6) % 2 == 1 && !set.races.empty()) {
    options.raceName = set.races[choice(7) % set.races.size()].race.name;
  }
  if (choice(6) % 4 >= 2 && !set.classes.empty()) {
    options.classNames = {set.classes[choice(8) % set.classes.size()].entry.name};
  }
  random_source::RandomSource random(size * 31 + choice(5));
  const batch::RandomCharacter made = batch::MakeRandomCharacter(set, options, random);
  if (!made.error.empty()) return 0;
  for (bool longSheet : {true, false}) {
    const std::string sheet = sheet::CharacterSheet(made.character, longSheet);
    if (sheet.size() < 2 || sheet.compare(sheet.size() - 2, 2, "\r\n") != 0) __builtin_trap();
  }
  return 0;
}
