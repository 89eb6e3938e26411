#pragma once
// Reading worlds.txt for a program run, the world list screen, and keeping one world.

#include <vector>

#include "common/screen/context.h"
#include "common/worlds/world_entry.h"

namespace worlds {

// The worlds of worlds.txt. A missing file is shown as "WORLDS.TXT is missing !" and ends
// the program (throws app::ProgramEnd after the key).
std::vector<WorldEntry> ReadWorlds(const app::Context& context);

// The world list: the user picks a world; the list is cut to it and the screen cleared.
// An empty list says that no world is defined and ends the program.
WorldEntry SelectWorld(const app::Context& context, std::vector<WorldEntry>& worlds);

// Cuts the list to the given world (taken as a copy: it may be one of the list's own entries).
void KeepWorld(std::vector<WorldEntry>& worlds, WorldEntry world);

}  // namespace worlds
