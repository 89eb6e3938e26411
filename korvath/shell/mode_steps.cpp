#include "korvath/shell/mode_steps.h"

#include "common/screen/message_box.h"
#include "korvath/alignment/alignment_step.h"
#include "korvath/attributes/assign_attributes.h"
#include "korvath/attributes/choose_method.h"
#include "korvath/attributes/entered_values.h"
#include "korvath/attributes/master_limits.h"
#include "korvath/attributes/modify_attributes.h"
#include "korvath/attributes/roll_values.h"
#include "korvath/attributes/values_so_far.h"
#include "korvath/classes/class_step.h"
#include "korvath/derivation/derivation_pass.h"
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

// A step this version does not have yet, said plainly.
void NotAvailable(const app::Context& context, const char* message) {
  context.screen.Clear();
  screen::ShowError(context, {18, 10, 62, 14, 21, 12}, message);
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

// The spellbook question for a character with a wizard level; "Y" runs the spell step.
void Spellbook(const app::Context& context, const CycleState& cycle, Character& character) {
  if (spellbook::MageLevel(character.classes) == 0) return;
  char answer = cycle.settings.spellbookAnswer;
  if (answer == '-') {
    context.screen.Clear();
    answer = screen::AskYesNo(context, {28, 10, 58, 14, 31, 12}, "Do you want a spellbook ? ",
                              screen::Role::kText);
  }
  if (answer == 'Y') spellbook::SpellStep(context, character);
}

// The non-weapon slots, then the weapon slots, each on its catalogue read for the character.
void SpendProficiencySlots(const app::Context& context, CycleState& cycle, Character& character) {
  character.nonweaponProficiencies = proficiencies::NonweaponProficiencyStep(
      context,
      proficiencies::ReadNonweaponProficiencies(context, character.classes, character.world),
      character.nonweaponSlotsLeft, character.nonweaponSlotsSpent);
  cycle.weaponGroups = proficiencies::ReadWeaponGroups(context);
  character.weaponProficiencies = proficiencies::WeaponProficiencyStep(
      context,
      proficiencies::ReadWeaponProficiencies(context, cycle.weaponGroups, character.classes,
                                             character.race, character.world),
      character.weaponSlotsLeft, character.weaponSlotsSpent, character.classes, cycle.weaponGroups);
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
      NotAvailable(context, "Raise level is not available yet !");
      cycle.stepFailed = true;
      break;
  }
}

}  // namespace shell
