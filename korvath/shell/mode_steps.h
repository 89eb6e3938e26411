#pragma once
// The steps of each generation mode, in their order.

#include "common/screen/context.h"
#include "korvath/character/character.h"
#include "korvath/shell/cycle_state.h"

namespace shell {

// Runs the steps of the cycle's mode on the character; sets stepFailed when a step finds
// nothing to offer.
void RunModeSteps(const app::Context& context, RunState& run, CycleState& cycle,
                  character::Character& character);

}  // namespace shell
