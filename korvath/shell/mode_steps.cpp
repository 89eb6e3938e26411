#include "korvath/shell/mode_steps.h"

#include "common/screen/message_box.h"
#include "korvath/alignment/alignment_step.h"
#include "korvath/scores/assign_attributes.h"
#include "korvath/rolling/choose_method.h"
#include "korvath/rolling/entered_values.h"
#include "korvath/rolling/master_limits.h"
#include "korvath/scores/modify_attributes.h"
#include "korvath/rolling/roll_values.h"
#include "korvath/rolling/values_so_far.h"
#include "korvath/classes/class_step.h"
#include "korvath/derivation/derivation_pass.h"
#include "korvath/loading/load_character.h"
#include "korvath/loading/match_steps.h"
#include "korvath/loading/proficiency_matching.h"
#include "korvath/proficiencies/proficiency_files.h"
#include "korvath/proficiencies/proficiency_steps.h"
#include "korvath/races/race_rules.h"
#include "korvath/races/race_step.h"
#include "korvath/spellbook/spell_step.h"
#include "korvath/spellbook/spellbook_rules.h"
#include "korvath/thieving/thieving_skills_step.h"

namespace shell {
namespace {

using character::Character;

// "No races available !" and "No classes available !": the cycle ends without a sheet.
void Fail(const app::Context& context, CycleState& cycle, int frameRight, const char* message) {
  context.screen.Clear();
  screen::ShowError(context, {28, 10, frameRight, 14, 31, 12}, message);
  cycle.stepFailed = true;
}

// The method menu and the roll (unless the values were typed in).
void RollAttributes(const app::Context& context, RunState& run, CycleState& cycle,
                    const Character& character) {
  const attributes::MethodRequest request{cycle.settings.rollingMethod,
                                          character.world.code,
                                          run.anotherInSameWorld,
                                          cycle.mode,
                                          character.race,
                                          character.classes};
  attributes::ChooseMethod(context, request, run.method, run.methodChoice, cycle.rolledValues,
                           cycle.valuesEntered);
  if (!cycle.valuesEntered) {
    cycle.rolledValues = attributes::RollValues(run.method, context.random);
  }
}

// The rolled values placed on the attributes, or the typed values taken as they are.
void PlaceValues(const app::Context& context, const RunState& run, CycleState& cycle,
                 Character& character) {
  if (cycle.valuesEntered) {
    attributes::TakeEnteredValues(character.attributes, cycle.rolledValues);
    return;
  }
  attributes::ShowValuesSoFar(context, run.method, cycle.rolledValues, cycle.mode, character.race,
                              character.classes);
  attributes::AssignAttributes(context, run.method, cycle.rolledValues, character.attributes,
                               character.race, character.classes, character.world.code, cycle.mode);
  attributes::ApplyMasterLimits(character.attributes, character.race, character.classes,
                                cycle.mode);
}

// Moving points between attributes, when the method allows it for rolled values.
void ModifyIfAllowed(const app::Context& context, const RunState& run, const CycleState& cycle,
                     Character& character) {
  if (!run.method.modifyAttributes || cycle.valuesEntered) return;
  attributes::ModifyAttributes(context, run.method.maximumTaken, run.method.maximumAdded,
                               character.attributes);
}

// Race list; false when no race is offered.
bool ChooseRace(const app::Context& context, CycleState& cycle, Character& character) {
  std::vector<races::RaceEntry> offered =
      races::ReadRaces(context, character.world, cycle.mode, character.attributes);
  if (offered.empty()) {
    Fail(context, cycle, 53, "No races available !");
    return false;
  }
  character.race = races::SelectRace(context, offered, cycle.mode, character.attributes);
  return character.race.has_value();
}

// Class list; false when no class is offered.
bool ChooseClasses(const app::Context& context, CycleState& cycle, Character& character) {
  context.screen.Clear();
  std::vector<classes::ClassEntry> offered = classes::ReadClasses(
      context, character.world, *character.race, cycle.mode, character.attributes);
  if (offered.empty()) {
    Fail(context, cycle, 54, "No classes available !");
    return false;
  }
  character.classes = classes::SelectClasses(context, std::move(offered), *character.race);
  return !character.classes.empty();
}

// The spellbook question for a character with a wizard level; "Y" runs the spell step, and
// a raised character who declines keeps no spells.
void Spellbook(const app::Context& context, const CycleState& cycle, Character& character) {
  if (spellbook::MageLevel(character.classes) == 0) return;
  char answer = cycle.settings.spellbookAnswer;
  if (answer == '-') {
    context.screen.Clear();
    answer = screen::AskYesNo(context, {28, 10, 58, 14, 31, 12}, "Do you want a spellbook ? ",
                              screen::Role::kText);
  }
  if (answer == 'Y') {
    spellbook::SpellStep(context, character);
  } else if (cycle.mode == 'R') {
    character.spells.clear();
  }
}

// The non-weapon slots spent on the catalogue read for the character.
void SpendNonweaponSlots(const app::Context& context, Character& character,
                         std::vector<proficiencies::NonweaponProficiency> catalogue) {
  character.nonweaponProficiencies = proficiencies::NonweaponProficiencyStep(
      context, std::move(catalogue), character.nonweaponSlotsLeft, character.nonweaponSlotsSpent);
}

// The weapon slots spent on the catalogue read for the character and the cycle's groups.
void SpendWeaponSlots(const app::Context& context, const CycleState& cycle, Character& character,
                      std::vector<proficiencies::WeaponProficiency> catalogue) {
  character.weaponProficiencies = proficiencies::WeaponProficiencyStep(
      context, std::move(catalogue), character.weaponSlotsLeft, character.weaponSlotsSpent,
      character.classes, cycle.weaponGroups);
}

// The cycle's weapon groups, then the weapon proficiencies open to the character.
std::vector<proficiencies::WeaponProficiency> ReadWeaponCatalogue(const app::Context& context,
                                                                  CycleState& cycle,
                                                                  Character& character) {
  cycle.weaponGroups = proficiencies::ReadWeaponGroups(context);
  return proficiencies::ReadWeaponProficiencies(context, cycle.weaponGroups, character.classes,
                                                character.race, character.world);
}

// The non-weapon slots, then the weapon slots, each on its catalogue read for the character.
void SpendProficiencySlots(const app::Context& context, CycleState& cycle, Character& character) {
  SpendNonweaponSlots(
      context, character,
      proficiencies::ReadNonweaponProficiencies(context, character.classes, character.world));
  SpendWeaponSlots(context, cycle, character, ReadWeaponCatalogue(context, cycle, character));
}

// From the derivation pass to the alignment: the same in modes "P" and "D".
void FinishNewCharacter(const app::Context& context, CycleState& cycle, Character& character) {
  context.screen.Clear();
  derivation::RunDerivationPass(context, character, cycle.mode);
  SpendProficiencySlots(context, cycle, character);
  thieving::SetThievingSkills(context, character, cycle.settings.skillMaximum, cycle.mode);
  Spellbook(context, cycle, character);
  character.alignment = alignment::ChooseAlignment(context, character.classes);
}

void RunDungeonMasterSteps(const app::Context& context, RunState& run, CycleState& cycle,
                           Character& character) {
  character.attributes = {};
  if (!ChooseRace(context, cycle, character)) return;
  if (!ChooseClasses(context, cycle, character)) return;
  context.screen.Clear();
  RollAttributes(context, run, cycle, character);
  PlaceValues(context, run, cycle, character);
  if (!cycle.valuesEntered) races::ApplyRacialAdjustments(*character.race, character.attributes);
  ModifyIfAllowed(context, run, cycle, character);
  FinishNewCharacter(context, cycle, character);
}

void RunPlayerSteps(const app::Context& context, RunState& run, CycleState& cycle,
                    Character& character) {
  RollAttributes(context, run, cycle, character);
  PlaceValues(context, run, cycle, character);
  ModifyIfAllowed(context, run, cycle, character);
  context.screen.Clear();
  if (!ChooseRace(context, cycle, character)) return;
  races::ApplyRacialAdjustments(*character.race, character.attributes);
  if (!ChooseClasses(context, cycle, character)) return;
  context.screen.Clear();
  FinishNewCharacter(context, cycle, character);
}

// The loaded character's race and classes, taken from the current world's catalogues.
void MatchRaceAndClasses(const app::Context& context, const CycleState& cycle,
                         const loading::Placeholders& placeholders, Character& character) {
  std::vector<races::RaceEntry> races =
      races::ReadRaces(context, character.world, cycle.mode, character.attributes);
  character.race = loading::MatchRace(context, races, placeholders.raceName);
  character.classes =
      loading::MatchClasses(context, *character.race,
                            classes::ReadClasses(context, character.world, *character.race,
                                                 cycle.mode, character.attributes),
                            placeholders.classes, character.thievingSkills);
}

// A character read back from its file, its levels raised: nothing is rolled or chosen
// again; the proficiency screens start from what the file shows taken.
void RunRaiseLevelSteps(const app::Context& context, CycleState& cycle, Character& character) {
  const loading::Placeholders placeholders =
      loading::LoadCharacter(context, character, cycle.worlds);
  context.screen.Clear();
  MatchRaceAndClasses(context, cycle, placeholders, character);
  std::vector<proficiencies::NonweaponProficiency> nonweapons =
      proficiencies::ReadNonweaponProficiencies(context, character.classes, character.world);
  std::vector<proficiencies::WeaponProficiency> weapons =
      ReadWeaponCatalogue(context, cycle, character);
  loading::MatchProficiencies(character.classes, cycle.weaponGroups, placeholders, nonweapons,
                              weapons, character.nonweaponSlotsSpent, character.weaponSlotsSpent);
  derivation::RunDerivationPass(context, character, cycle.mode);
  SpendNonweaponSlots(context, character, std::move(nonweapons));
  SpendWeaponSlots(context, cycle, character, std::move(weapons));
  thieving::SetThievingSkills(context, character, cycle.settings.skillMaximum, cycle.mode);
  Spellbook(context, cycle, character);
}

}  // namespace

void RunModeSteps(const app::Context& context, RunState& run, CycleState& cycle,
                  Character& character) {
  switch (cycle.mode) {
    case 'D':
      RunDungeonMasterSteps(context, run, cycle, character);
      break;
    case 'P':
      RunPlayerSteps(context, run, cycle, character);
      break;
    default:
      RunRaiseLevelSteps(context, cycle, character);
      break;
  }
}

}  // namespace shell
