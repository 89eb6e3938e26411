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

template <typename T>
std::vector<T> Named(std::vector<T> entries, const std::string& name) {
  std::erase_if(entries, [&](const T& entry) { return entry.name != name; });
  return entries;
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

// Whether the class can stand at the level the options ask for.
bool Reaches(const ClassEntry& entry, const RandomOptions& options) {
  return !options.level || derivation::LevelCap(entry) >= *options.level;
}

// The classes offered to the race that can stand at the level asked for.
std::vector<ClassEntry> ClassesOpen(const DataSet& data, const worlds::WorldEntry& world,
                                    const RaceEntry& race, char mode,
                                    const attributes::Attributes& scores,
                                    const RandomOptions& options) {
  std::vector<ClassEntry> offered =
      classes::ClassesOffered(data.classes, world, race, mode, scores);
  std::erase_if(offered, [&](const ClassEntry& entry) { return !Reaches(entry, options); });
  return offered;
}

// Whether the race can take classes that meet the options: the named ones, or any.
bool RaceMeetsOptions(const DataSet& data, const worlds::WorldEntry& world, const RaceEntry& race,
                      char mode, const attributes::Attributes& scores,
                      const RandomOptions& options) {
  const std::vector<ClassEntry> open = ClassesOpen(data, world, race, mode, scores, options);
  return options.classNames.empty() ? !open.empty() : !NamedClasses(open, options, race).empty();
}

// The race, at random among those offered that can take classes meeting the options; none
// when the scores allow none.
std::optional<RaceEntry> ChooseRace(const DataSet& data, const worlds::WorldEntry& world, char mode,
                                    const attributes::Attributes& scores,
                                    const RandomOptions& options,
                                    random_source::RandomSource& random) {
  std::vector<RaceEntry> offered = races::RacesOffered(data.races, world, mode, scores);
  if (!options.raceName.empty()) offered = Named(offered, options.raceName);
  // Without a level or classes asked for, a race whose scores allow no class is simply
  // rolled again, which spares looking at every race's classes.
  if (options.level || !options.classNames.empty()) {
    std::erase_if(offered, [&](const RaceEntry& race) {
      return !RaceMeetsOptions(data, world, race, mode, scores, options);
    });
  }
  if (offered.empty()) return std::nullopt;
  return offered[PickIndex(offered.size(), random)];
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
  std::vector<ClassEntry> offered = ClassesOpen(data, world, race, mode, scores, options);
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

// The highest level the classes can all stand at.
int CommonCap(const std::vector<ClassEntry>& chosen) {
  int cap = classes::kLevels;
  for (const ClassEntry& entry : chosen) cap = std::min(cap, derivation::LevelCap(entry));
  return cap;
}

// Whether some race of the world (the named one) can take classes (the named ones) at the
// level asked for; throws Unmet naming the highest level the data gives otherwise.
void CheckLevelReachable(const DataSet& data, const worlds::WorldEntry& world,
                         const RandomOptions& options) {
  if (!options.level) return;
  int highest = -1;
  std::string highestPick;
  for (const RaceEntry& race : races::RacesOffered(data.races, world, 'D', {})) {
    if (!options.raceName.empty() && race.name != options.raceName) continue;
    const auto offered = classes::ClassesOffered(data.classes, world, race, 'D', {});
    std::vector<std::vector<ClassEntry>> picks;
    if (!options.classNames.empty()) {
      picks.push_back(NamedClasses(offered, options, race));
    } else {
      for (const ClassEntry& entry : offered) picks.push_back({entry});
    }
    for (const std::vector<ClassEntry>& pick : picks) {
      if (pick.empty()) continue;
      const int cap = CommonCap(pick);
      if (cap >= *options.level) return;
      if (cap <= highest) continue;
      highest = cap;
      std::string names;
      for (const ClassEntry& entry : pick) names += (names.empty() ? "" : "/") + entry.name;
      highestPick = race.name + " " + names;
    }
  }
  const std::string level = "--level " + std::to_string(*options.level);
  if (highest < 0) throw Unmet{level + ": the world " + world.code + " offers no class"};
  throw Unmet{level + ": the " + highestPick + " reaches level " + std::to_string(highest) +
              " at most"};
}

// Every option the world's data cannot meet (scores aside) throws Unmet saying what it
// offers instead.
void CheckWorldMeetsOptions(const DataSet& data, const worlds::WorldEntry& world,
                            const RandomOptions& options) {
  CheckOptionsReachable(data, world, options);
  CheckLevelReachable(data, world, options);
}

// Why the world cannot meet the options; empty when it can.
std::string WorldRefusal(const DataSet& data, const worlds::WorldEntry& world,
                         const RandomOptions& options) {
  try {
    CheckWorldMeetsOptions(data, world, options);
    return {};
  } catch (const Unmet& unmet) {
    return unmet.message;
  }
}

// The world of the options' code, or one at random among those whose data can meet the
// options; throws Unmet saying why each world cannot when none can.
const worlds::WorldEntry& ChooseWorld(const DataSet& data, const RandomOptions& options,
                                      random_source::RandomSource& random) {
  if (data.worlds.empty()) throw Unmet{"worlds.txt holds no world"};
  if (!options.worldCode.empty()) {
    for (const worlds::WorldEntry& world : data.worlds) {
      if (world.code != options.worldCode) continue;
      CheckWorldMeetsOptions(data, world, options);
      return world;
    }
    std::string codes;
    for (const worlds::WorldEntry& world : data.worlds)
      codes += (codes.empty() ? "" : ", ") + world.code;
    throw Unmet{"--world " + options.worldCode + ": no world has this code; the worlds are " +
                codes};
  }
  std::vector<const worlds::WorldEntry*> open;
  std::string refusals;
  for (const worlds::WorldEntry& world : data.worlds) {
    const std::string refusal = WorldRefusal(data, world, options);
    if (refusal.empty()) {
      open.push_back(&world);
    } else {
      refusals += (refusals.empty() ? "" : "; ") + refusal;
    }
  }
  if (open.empty()) throw Unmet{"no world meets the options: " + refusals};
  return *open[PickIndex(open.size(), random)];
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
    // The classes were drawn among those that reach the level.
    for (ClassEntry& entry : character.classes) {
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
  const attributes::RollingMethod method =
      attributes::MethodsOfWorld(character.world.code)[options.method - 1].method;
  int attempt = 0;
  while (!ChooseIdentity(data, options, method, character, random)) {
    if (++attempt == kCharacterAttempts) {
      throw Unmet{"no roll of " + std::to_string(kCharacterAttempts) + " with --method " +
                  std::to_string(options.method) + " gave scores the race and classes allow" +
                  (options.mode == 'P'
                       ? "; --mode dm takes the race and classes first and rolls for them"
                       : "")};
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
