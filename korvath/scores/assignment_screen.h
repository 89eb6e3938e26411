#pragma once
// The two-window screen on which rolled values are assigned to the attributes.

#include "common/screen/context.h"
#include "korvath/scores/assignment.h"

namespace attributes {

// Runs the screen until the character is done and Esc is pressed. In mode 'D' Esc on a
// character not done asks "Are you sure ? "; in other modes Esc waits for a done character,
// unless the values can never all be placed, when it asks the same question.
void RunAssignmentScreen(const app::Context& context, Assignment& assignment,
                         Attributes& attributes, char mode);

}  // namespace attributes
