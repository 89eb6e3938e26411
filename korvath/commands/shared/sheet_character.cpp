#include "korvath/commands/shared/sheet_character.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/random/random_source.h"
#include "common/spells/spell_file.h"
#include "common/text/trim.h"
#include "korvath/classes/class_rules.h"
#include "korvath/derivation/derivation_pass.h"
#include "korvath/loading/character_file.h"
#include "korvath/loading/match_rules.h"
#include "korvath/loading/proficiency_matching.h"
#include "korvath/loading/spell_matching.h"
#include "korvath/proficiencies/mythos_file.h"
#include "korvath/proficiencies/nonweapon_choice.h"
#include "korvath/proficiencies/nonweapon_pricing.h"
#include "korvath/proficiencies/slots.h"
#include "korvath/proficiencies/weapon_choice.h"
#include "korvath/proficiencies/weapon_openness.h"
#include "korvath/races/race_rules.h"
#include "korvath/scores/ability_tables.h"
#include "korvath/sheet/sheet_labels.h"

namespace commands {
namespace {

using character::Character;

constexpr char kRaiseMode = 'R';  // the race and class lists a loaded character is matched in
constexpr int kLowestScore = 1;   // the ability tables cover 1 to 25
constexpr int kHighestScore = 25;
constexpr int kHighestLevel = 20;  // the class tables cover levels 1 to 20

// Why the scores or levels of a sheet lie outside the tables (an edited sheet), or nothing.
std::optional<std::string> OutsideTheTables(const loading::SavedCharacter& saved) {
  for (int a = 0; a < attributes::kAttributeCount; ++a) {
    const int score = saved.attributes[a].score;
    if (score < kLowestScore || score > kHighestScore) {
      const std::string_view label = sheet::kAttributeLabels[a];
      return text::Trim(label.substr(0, label.find(':'))) + " " + std::to_string(score) +
             " is not a score from 1 to 25";
    }
  }
  for (const loading::ClassPlaceholder& entry : saved.placeholders.classes) {
    if (entry.level < 1 || entry.level > kHighestLevel) {
      return "the level " + std::to_string(entry.level) + " of " + entry.name +
             " is not a level from 1 to 20";
    }
  }
  return std::nullopt;
}

// The first world whose name begins with the name the sheet shows, as the loader takes it.
std::optional<worlds::WorldEntry> SheetWorld(const std::vector<worlds::WorldEntry>& worlds,
                                             const std::optional<std::string>& worldName) {
  if (!worldName) return std::nullopt;
  for (const worlds::WorldEntry& world : worlds) {
    if (world.name.starts_with(*worldName)) return world;
  }
  return std::nullopt;
}

// Each spell as spells.txt gives it (its whole name, source and page), found as a raise
// finds it; a spell spells.txt lacks keeps what the sheet gives.
void FillSpellSources(std::vector<spells::SpellEntry>& spellList, const std::string& spellFile) {
  std::vector<spells::SpellEntry> all;
  for (spells::SpellRecord& record : spells::ParseSpellRecords(spellFile)) {
    all.push_back(std::move(record.spell));
  }
  const std::vector<std::optional<std::size_t>> matches = loading::MatchSheetSpells(all, spellList);
  for (std::size_t k = 0; k < spellList.size(); ++k) {
    if (matches[k]) spellList[k] = all[*matches[k]];
  }
}

// The catalogues open to the character, the proficiencies the sheet names taken in them.
void MatchSheetProficiencies(MatchedSheet& matched, const batch::ProficiencyCatalogues& catalogues,
                             const loading::Placeholders& placeholders) {
  Character& c = matched.character;
  matched.nonweapons =
      proficiencies::NonweaponProficienciesOffered(catalogues.nonweapons, c.classes, c.world.code);
  const std::vector<std::string> mythosWeapons =
      proficiencies::MythosWeapons(catalogues.mythoi, c.classes, c.world.code);
  matched.weapons = proficiencies::WeaponProficienciesOffered(
      catalogues.weapons, catalogues.groups, c.classes, *c.race, c.world.code, mythosWeapons);
  loading::MatchProficiencies(c.classes, catalogues.groups, placeholders, matched.nonweapons,
                              matched.weapons, c.nonweaponSlotsSpent, c.weaponSlotsSpent);
}

// Ability modifiers and what the levels grant. Each class keeps the level the sheet shows
// (a game master's typed levels need not be those its experience gives), as a level had
// before, so no hit die is rolled and the hit points stay the sheet's.
void Derive(Character& c) {
  random_source::RandomSource noDice(0);
  attributes::DeriveAbilityModifiers(c, noDice);
  for (classes::ClassEntry& entry : c.classes) entry.level = entry.previousLevel;
  derivation::DeriveFromLevels(c, noDice);
  c.nonweaponSlotsLeft = static_cast<std::uint8_t>(
      proficiencies::SpendableSlots(c.nonweaponSlotsLeft, c.nonweaponSlotsSpent));
  c.weaponSlotsLeft = static_cast<std::uint8_t>(
      proficiencies::SpendableSlots(c.weaponSlotsLeft, c.weaponSlotsSpent));
}

}  // namespace

SheetMatch MatchSheet(const std::string& content, const std::string& fileName,
                      const batch::DataSet& data) {
  loading::CharacterFileReading reading = loading::ReadCharacterFile(content, fileName);
  if (!reading.character) {
    return fileName + ": not a character sheet, it lacks the \"" + reading.missingLabel + "\" line";
  }
  loading::SavedCharacter& saved = *reading.character;
  if (const std::optional<std::string> outside = OutsideTheTables(saved)) {
    return fileName + ": " + *outside;
  }
  MatchedSheet matched;
  Character& c = matched.character;
  c.name = saved.name;
  c.hitPoints = saved.hitPoints;
  c.alignment = saved.alignment;
  c.attributes = saved.attributes;
  c.thievingSkills = saved.thievingSkills;
  c.spells = std::move(saved.spells);
  c.experience = saved.experience;
  const std::optional<worlds::WorldEntry> world = SheetWorld(data.worlds, saved.worldName);
  if (!world) {
    return fileName + ": worlds.txt has no world named \"" + saved.worldName.value_or("") + "\"";
  }
  c.world = *world;
  std::vector<races::RaceEntry> races =
      races::RacesOffered(data.races, c.world, kRaiseMode, c.attributes);
  c.race = loading::TakeRace(races, saved.placeholders.raceName);
  if (!c.race) {
    return fileName + ": the race \"" + saved.placeholders.raceName + "\" is not in the world " +
           c.world.code + " of races.txt";
  }
  std::optional<std::vector<classes::ClassEntry>> classes = loading::MatchedClasses(
      classes::ClassesOffered(data.classes, c.world, *c.race, kRaiseMode, c.attributes), *c.race,
      saved.placeholders.classes, c.thievingSkills);
  if (!classes) {
    return fileName + ": a class of the sheet is not open to the race " + c.race->name +
           " in the world " + c.world.code + " of classes.txt";
  }
  c.classes = std::move(*classes);
  MatchSheetProficiencies(matched, data.proficiencies, saved.placeholders);
  FillSpellSources(c.spells, data.spellCatalogue.spells);
  return matched;
}

SheetCharacter CharacterOfSheet(const std::string& content, const std::string& fileName,
                                const batch::DataSet& data) {
  SheetMatch match = MatchSheet(content, fileName, data);
  if (std::string* problem = std::get_if<std::string>(&match)) return std::move(*problem);
  MatchedSheet& matched = std::get<MatchedSheet>(match);
  Character& c = matched.character;
  c.nonweaponProficiencies =
      proficiencies::KeptNonweaponProficiencies(std::move(matched.nonweapons));
  c.weaponProficiencies =
      proficiencies::KeptWeaponProficiencies(std::move(matched.weapons), data.proficiencies.groups,
                                             proficiencies::WeaponChoiceRulesOf(c.classes));
  Derive(c);
  return std::move(c);
}

}  // namespace commands
