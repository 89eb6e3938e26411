#include "korvath/commands/random/random_character.h"

#include <algorithm>

#include "korvath/alignment/alignment_rules.h"
#include "korvath/classes/class_combination.h"
#include "korvath/classes/class_rules.h"
#include "korvath/commands/random/random_attributes.h"
#include "korvath/commands/shared/random_picks.h"
#include "korvath/commands/shared/random_proficiencies.h"
#include "korvath/commands/shared/random_spellbook.h"
#include "korvath/commands/shared/random_thieving.h"
#include "korvath/derivation/derivation_pass.h"
#include "korvath/derivation/levels.h"
#include "korvath/races/race_rules.h"
#include "korvath/rolling/master_limits.h"
#include "korvath/scores/ability_tables.h"

namespace batch {
namespace {

using character::Character;
using classes::ClassEntry;
using races::RaceEntry;

constexpr int kCharacterAttempts = 500;  // rolls tried before the options count as unmet
constexpr int kMostClasses = 3;

// "A, B, C" of the names.
template <typename T>
std::string Listed(const std::vector<T>& entries) {
  std::string listed;
  for (const T& entry : entries) listed += (listed.empty() ? "" : ", ") + entry.name;
  return listed.empty() ? "none" : listed;
}

// Thrown inside this file for an option the data cannot satisfy; turned into the error.
struct Unmet {
  std::string message;
};

const worlds::WorldEntry& ChooseWorld(const DataSet& data, const RandomOptions& options,
                                      random_source::RandomSource& random) {
  if (data.worlds.empty()) throw Unmet{"worlds.txt holds no world"};
  if (options.worldCode.empty()) return data.worlds[PickIndex(data.worlds.size(), random)];
  for (const worlds::WorldEntry& world : data.worlds) {
    if (world.code == options.worldCode) return world;
  }
  std::string codes;
  for (const worlds::WorldEntry& world : data.worlds)
    codes += (codes.empty() ? "" : ", ") + world.code;
  throw Unmet{"--world " + options.worldCode + ": no world has this code; the worlds are " + codes};
}

template <typename T>
std::vector<T> Named(std::vector<T> entries, const std::string& name) {
  std::erase_if(entries, [&](const T& entry) { return entry.name != name; });
  return entries;
}

// The race, at random among those offered; none when the scores allow none.
std::optional<RaceEntry> ChooseRace(const DataSet& data, const worlds::WorldEntry& world, char mode,
                                    const attributes::Attributes& scores,
                                    const RandomOptions& options,
                                    random_source::RandomSource& random) {
  std::vector<RaceEntry> offered = races::RacesOffered(data.races, world, mode, scores);
  if (!options.raceName.empty()) offered = Named(offered, options.raceName);
  if (offered.empty()) return std::nullopt;
  return offered[PickIndex(offered.size(), random)];
}

std::vector<std::string> Names(const std::vector<ClassEntry>& chosen) {
  std::vector<std::string> names;
  for (const ClassEntry& entry : chosen) names.push_back(entry.name);
  return names;
}

// The classes named by the options, in their order, when all are offered and the race
// allows them together; empty otherwise.
std::vector<ClassEntry> NamedClasses(const std::vector<ClassEntry>& offered,
                                     const RandomOptions& options, const RaceEntry& race) {
  std::vector<ClassEntry> chosen;
  for (const std::string& name : options.classNames) {
    const std::vector<ClassEntry> match = Named(offered, name);
    if (match.empty() || !classes::CombinationAllowed(Names(chosen), name, race)) return {};
    chosen.push_back(match.front());
  }
  return chosen;
}

// One to three classes at random that the race allows together.
std::vector<ClassEntry> RandomClasses(std::vector<ClassEntry> offered, const RaceEntry& race,
                                      random_source::RandomSource& random) {
  Shuffle(offered, random);
  const std::size_t wanted = 1 + PickIndex(kMostClasses, random);
  std::vector<ClassEntry> chosen;
  for (const ClassEntry& candidate : offered) {
    if (chosen.size() == wanted) break;
    const std::vector<std::string> names = Names(chosen);
    if (std::find(names.begin(), names.end(), candidate.name) != names.end()) continue;
    if (classes::CombinationAllowed(names, candidate.name, race)) chosen.push_back(candidate);
  }
  return chosen;
}

std::vector<ClassEntry> ChooseClasses(const DataSet& data, const worlds::WorldEntry& world,
                                      const RaceEntry& race, char mode,
                                      const attributes::Attributes& scores,
                                      const RandomOptions& options,
                                      random_source::RandomSource& random) {
  std::vector<ClassEntry> offered =
      classes::ClassesOffered(data.classes, world, race, mode, scores);
  std::vector<ClassEntry> chosen = options.classNames.empty()
                                       ? RandomClasses(std::move(offered), race, random)
                                       : NamedClasses(offered, options, race);
  for (ClassEntry& entry : chosen) entry.level = 1;
  return chosen;
}

// Whether the options name a race and classes the world's data can give at all (scores
// aside); throws Unmet naming what the data offers otherwise.
void CheckOptionsReachable(const DataSet& data, const worlds::WorldEntry& world,
                           const RandomOptions& options) {
  const std::vector<RaceEntry> races = races::RacesOffered(data.races, world, 'D', {});
  if (!options.raceName.empty() && Named(races, options.raceName).empty()) {
    throw Unmet{"--race " + options.raceName + ": the world " + world.code +
                " has no such race; its races are " + Listed(races)};
  }
  if (options.classNames.empty()) return;
  for (const RaceEntry& race : races) {
    if (!options.raceName.empty() && race.name != options.raceName) continue;
    const auto offered = classes::ClassesOffered(data.classes, world, race, 'D', {});
    if (!NamedClasses(offered, options, race).empty()) return;
  }
  std::string offers;
  if (!options.raceName.empty()) {
    const std::vector<RaceEntry> named = Named(races, options.raceName);
    offers = "; the race offers " +
             Listed(classes::ClassesOffered(data.classes, world, named.front(), 'D', {}));
  }
  std::string joined;
  for (const std::string& name : options.classNames) joined += (joined.empty() ? "" : "/") + name;
  throw Unmet{"--class " + joined + ": no race" +
              (options.raceName.empty() ? "" : " " + options.raceName) + " of the world " +
              world.code + " can take these classes together" + offers};
}

// Race, classes and scores in the order of the mode; false when this roll met no choice.
bool ChooseIdentity(const DataSet& data, const RandomOptions& options,
                    const attributes::RollingMethod& method, Character& character,
                    random_source::RandomSource& random) {
  const char mode = options.mode;
  const std::string& code = character.world.code;
  if (mode == 'D') {
    character.race = ChooseRace(data, character.world, mode, {}, options, random);
    if (!character.race) return false;
    character.classes =
        ChooseClasses(data, character.world, *character.race, mode, {}, options, random);
    if (character.classes.empty()) return false;
    if (!RollAndPlace(method, character.attributes, character.race, character.classes, code, mode,
                      random)) {
      return false;
    }
    attributes::ApplyMasterLimits(character.attributes, character.race, character.classes, mode);
    races::ApplyRacialAdjustments(*character.race, character.attributes);
    return true;
  }
  if (!RollAndPlace(method, character.attributes, std::nullopt, {}, code, mode, random)) {
    return false;
  }
  character.race = ChooseRace(data, character.world, mode, character.attributes, options, random);
  if (!character.race) return false;
  races::ApplyRacialAdjustments(*character.race, character.attributes);
  character.classes = ChooseClasses(data, character.world, *character.race, mode,
                                    character.attributes, options, random);
  return !character.classes.empty();
}

void SetLevels(const RandomOptions& options, Character& character) {
  if (options.level) {
    for (ClassEntry& entry : character.classes) {
      const int cap = derivation::LevelCap(entry);
      if (*options.level > cap) {
        throw Unmet{"--level " + std::to_string(*options.level) + ": the " + character.race->name +
                    " " + entry.name + " reaches level " + std::to_string(cap) + " at most"};
      }
      entry.level = static_cast<std::uint8_t>(*options.level);
    }
    character.experience = derivation::ExperienceForLevels(character.classes);
    return;
  }
  character.experience = options.experience.value_or(0);
  derivation::SetLevelsFromExperience(character.classes, character.experience,
                                      character.race->experiencePercent);
}

void ChooseAlignment(Character& character, random_source::RandomSource& random) {
  const std::vector<std::string> common = alignment::CommonAlignments(character.classes);
  character.alignment =
      common.empty() ? character::kNoAlignment : common[PickIndex(common.size(), random)];
}

Character Make(const DataSet& data, const RandomOptions& options,
               random_source::RandomSource& random) {
  Character character;
  character.world = ChooseWorld(data, options, random);
  CheckOptionsReachable(data, character.world, options);
  const attributes::RollingMethod method =
      attributes::MethodsOfWorld(character.world.code)[options.method - 1].method;
  int attempt = 0;
  while (!ChooseIdentity(data, options, method, character, random)) {
    if (++attempt == kCharacterAttempts) {
      throw Unmet{"no roll of " + std::to_string(kCharacterAttempts) + " with --method " +
                  std::to_string(options.method) + " gave scores the race and classes allow"};
    }
    character.race.reset();
    character.classes.clear();
  }
  attributes::DeriveAbilityModifiers(character, random);
  SetLevels(options, character);
  derivation::DeriveFromLevels(character, random);
  SpendRandomProficiencySlots(character, data.proficiencies, random);
  SetRandomThievingSkills(character, kDefaultSkillMaximum, options.mode, random);
  DrawRandomSpellbook(character, data.spellCatalogue, random);
  ChooseAlignment(character, random);
  character.name = data.names[PickIndex(data.names.size(), random)];
  return character;
}

}  // namespace

RandomCharacter MakeRandomCharacter(const DataSet& data, const RandomOptions& options,
                                    random_source::RandomSource& random) {
  try {
    return {Make(data, options, random), {}};
  } catch (const Unmet& unmet) {
    return {{}, unmet.message};
  }
}

}  // namespace batch
