#pragma once
// The alignment step.

#include <string>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"

namespace alignment {

// ChooseAlignment: the alignment common to the classes. With none it is
// character::kNoAlignment and with one it is taken, both without a screen; with more, the
// user picks one from a list sized to them.
std::string ChooseAlignment(const app::Context& context,
                            const std::vector<classes::ClassEntry>& classes);

}  // namespace alignment
