#pragma once
// korvath's main loop: one character per cycle until "Roll another character ? " is "N".

#include "common/screen/context.h"
#include "korvath/shell/cycle_state.h"

namespace shell {

// Runs cycles until the user answers "N"; a step may end the run with app::ProgramEnd.
void RunKorvath(const app::Context& context, bool ignoreSettings);

// One cycle; returns whether the user asked for another character.
bool RunCycle(const app::Context& context, RunState& run);

}  // namespace shell
