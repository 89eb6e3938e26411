#pragma once
// What the main loop keeps beside the character: for the whole run, and for one cycle.

#include <string>
#include <vector>

#include "common/worlds/world_entry.h"
#include "korvath/shell/settings.h"

namespace shell {

// Survives from one character to the next.
struct RunState {
  bool ignoreSettings = false;
  std::string previousWorldCode;
  bool anotherInSameWorld = false;
};

// One cycle's state; discarded when the next cycle starts.
struct CycleState {
  char mode = '-';
  Settings settings;
  std::vector<worlds::WorldEntry> worlds;
  bool stepFailed = false;
};

}  // namespace shell
