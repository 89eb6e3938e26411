#pragma once
// The menu of the three generation modes.

#include "common/screen/context.h"

namespace shell {

// Player 'P', Dungeon Master 'D' or Raise level 'R'; the menu is removed afterwards.
char SelectMode(const app::Context& context);

}  // namespace shell
