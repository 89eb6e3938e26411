#pragma once
// What the main loop keeps beside the character: for the whole run, and for one cycle.

#include <cstdint>
#include <string>
#include <vector>

#include "common/worlds/world_entry.h"
#include "korvath/rolling/rolling_method.h"
#include "korvath/proficiencies/weapon_group.h"
#include "korvath/shell/settings.h"

namespace shell {

// Survives from one character to the next.
struct RunState {
  bool ignoreSettings = false;
  std::string previousWorldCode;
  bool anotherInSameWorld = false;
  attributes::RollingMethod method;  // reused by the "same method" choice
  std::int16_t methodChoice = 0;
};

// One cycle's state; discarded when the next cycle starts.
struct CycleState {
  char mode = '-';
  Settings settings;
  std::vector<worlds::WorldEntry> worlds;
  attributes::RolledValues rolledValues;
  bool valuesEntered = false;
  bool stepFailed = false;
  std::vector<proficiencies::WeaponGroup> weaponGroups;  // also matched by a loaded character
};

}  // namespace shell
