#pragma once
// The one-page summary of the finished character, shown before it is saved.

#include "common/screen/context.h"
#include "korvath/character/character.h"

namespace sheet {

// Draws the summary, waits for one key and clears the screen.
void ShowSummaryScreen(const app::Context& context, const character::Character& character);

}  // namespace sheet
