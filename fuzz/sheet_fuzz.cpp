// The sheet writer over parsed records: a character of the race and classes that races.txt
// and classes.txt in the input hold, with scores and levels from the input, derived as the
// derivation pass does; both forms of its sheet.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random/random_source.h"
#include "common/worlds/world_file.h"
#include "fuzz/fuzz_input.h"
#include "korvath/scores/ability_tables.h"
#include "korvath/character/character.h"
#include "korvath/classes/class_file.h"
#include "korvath/derivation/derivation_pass.h"
#include "korvath/races/race_file.h"
#include "korvath/sheet/character_sheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  // Parts: worlds.txt, races.txt, classes.txt, the name, then the scores and levels.
  const std::vector<std::string> parts = fuzz_input::Parts(data, size, 5);
  const auto worlds = worlds::ParseWorlds(parts[0]);
  const auto races = races::ParseRaces(parts[1]);
  const auto classes = classes::ParseClasses(parts[2]);
  const std::string& numbers = parts[4];
  const auto number = [&](std::size_t i) {
    return i < numbers.size() ? static_cast<std::uint8_t>(numbers[i]) : 0;
  };
  if (races.empty() || classes.empty()) return 0;  // a character always has both
  character::Character character;
  character.name = parts[3].substr(0, 50);
  if (!worlds.empty()) character.world = worlds[number(0) % worlds.size()];
  character.race = races[number(1) % races.size()].race;
  for (std::size_t c = 0; c < std::min<std::size_t>(classes.size(), 1 + number(2) % 3); ++c) {
    character.classes.push_back(classes[(number(3) + c) % classes.size()].entry);
    character.classes.back().level = static_cast<std::uint8_t>(1 + number(4 + c) % 20);
  }
  for (std::size_t a = 0; a < character.attributes.size(); ++a) {
    character.attributes[a].score = static_cast<std::int16_t>(1 + number(8 + a) % 25);
  }
  character.attributes[0].exceptionalStrength = number(14) % 101;
  character.experience = number(15) * 12345;
  character.alignment = "True Neutral";
  random_source::RandomSource random(size);
  attributes::DeriveAbilityModifiers(character, random);
  derivation::DeriveFromLevels(character, random);
  for (bool longSheet : {true, false}) {
    const std::string sheet = sheet::CharacterSheet(character, longSheet);
    if (sheet.size() < 2 || sheet.compare(sheet.size() - 2, 2, "\r\n") != 0) __builtin_trap();
  }
  return 0;
}
