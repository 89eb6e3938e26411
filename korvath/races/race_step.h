#pragma once
// The race step: reading races.txt for the cycle and the race list screen.

#include <optional>
#include <vector>

#include "common/screen/context.h"
#include "common/worlds/world_entry.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/races/race_entry.h"

namespace races {

// ReadRaces: the races of races.txt open to the world and, in mode 'P', to the scores
// (before racial adjustment); empty when none is (the caller reports that). A missing file
// shows "RACES.TXT is missing !" and ends the program (throws app::ProgramEnd after a key).
std::vector<RaceEntry> ReadRaces(const app::Context& context, const worlds::WorldEntry& world,
                                 char mode, const attributes::Attributes& attributes);

// SelectRace: the race list; Enter takes the race under the bar, and nothing else leaves.
// In mode 'P' a panel beside the list shows the scores the race under the bar would give.
// The list is consumed and the screen cleared; none when the list is empty.
std::optional<RaceEntry> SelectRace(const app::Context& context, std::vector<RaceEntry>& races,
                                    char mode, const attributes::Attributes& attributes);

}  // namespace races
