/*
 * Runs one character after another, from the choice of world and mode through the mode's steps to
 * the summary, the save and the companion files. The character and the CycleState are made anew in
 * each cycle; only RunState carries over, with the last world's code and whether another character
 * was asked for. A step that fails skips the summary and the save but still leads to the closing
 * question.
 */
#include "korvath/shell/main_loop.h"

#include <optional>
#include <string>

#include "common/screen/message_box.h"
#include "common/worlds/world_list.h"
#include "korvath/character/character.h"
#include "korvath/sheet/save_dialogue.h"
#include "korvath/sheet/summary_screen.h"
#include "korvath/sheet_companions/sheet_companions.h"
#include "korvath/shell/mode_menu.h"
#include "korvath/shell/mode_steps.h"

namespace shell {
namespace {

// Fixes the cycle's world: preset by the settings, left open for Raise level (the character
// file decides), or picked from the world list.
void FixWorld(const app::Context& context, CycleState& cycle, character::Character& character) {
  if (cycle.settings.world) {
    worlds::KeepWorld(cycle.worlds, *cycle.settings.world);
    character.world = *cycle.settings.world;
  } else if (cycle.mode != 'R') {
    character.world = worlds::SelectWorld(context, cycle.worlds);
  }
}

// The JSON document and the printable page the settings ask for, beside the character file
// just saved; each that cannot be written is reported like the file.
void SaveCompanionsBeside(const app::Context& context, const Settings& settings,
                          const character::Character& character, const std::string& sheetFileName) {
  const sheet_companions::Companions chosen{.json = settings.jsonSheet, .html = settings.htmlSheet};
  for (const sheet_companions::CompanionFailure& failure :
       sheet_companions::WriteSheetCompanions(context.files, sheetFileName, character, chosen)) {
    sheet::ShowWriteFailure(context, failure.fileName, failure.reason);
  }
}

char AskAnother(const app::Context& context) {
  // The frame's corners are at column 28, row 10 and column 56, row 14; the text starts at column
  // 30, row 12.
  return screen::AskYesNo(context, {28, 10, 56, 14, 30, 12}, "Roll another character ? ");
}

}  // namespace

bool RunCycle(const app::Context& context, RunState& run) {
  screen::Screen& screen = context.screen;
  screen.SetBackground(context.scheme[screen::Role::kBackground]);
  context.Colour(screen::Role::kText);
  character::Character character;
  CycleState cycle;
  screen.Clear();
  cycle.worlds = worlds::ReadWorlds(context);
  // Needs the worlds just read, since the settings may name one of them.
  cycle.settings = ReadSettings(context.files, cycle.worlds, run.ignoreSettings);
  // A mode of '-' means the settings preset none, and only then is the menu shown.
  cycle.mode = cycle.settings.mode != '-' ? cycle.settings.mode : SelectMode(context);
  screen.Clear();
  FixWorld(context, cycle, character);
  // The flag comes in as the last answer and stays true only if the world is the same again: MK
  // after MK keeps it, another code clears it. So this must follow FixWorld and precede the steps,
  // which get the flag through run.
  run.anotherInSameWorld = run.anotherInSameWorld && character.world.code == run.previousWorldCode;
  RunModeSteps(context, run, cycle, character);
  if (!cycle.stepFailed) {
    screen.Clear();
    sheet::ShowSummaryScreen(context, character);
    const std::optional<std::string> saved = sheet::SaveCharacter(
        context, character, cycle.settings.longSheet, cycle.mode, cycle.settings.textFiles);
    // Without a saved file there is no name to put companions beside, so none are written.
    if (saved) SaveCompanionsBeside(context, cycle.settings, character, *saved);
    screen.Clear();
  }
  const char answer = AskAnother(context);
  // Read after the steps because in mode 'R' the world may come from the character file.
  run.previousWorldCode = character.world.code;
  run.anotherInSameWorld = answer == 'Y';
  return answer == 'Y';
}

void RunKorvath(const app::Context& context, bool ignoreSettings) {
  RunState run;
  run.ignoreSettings = ignoreSettings;
  while (RunCycle(context, run)) {
  }
}

}  // namespace shell
