#pragma once
// The class step: reading classes.txt for the cycle and the class list screen.

#include <vector>

#include "common/screen/context.h"
#include "common/worlds/world_entry.h"
#include "korvath/attributes/attribute_value.h"
#include "korvath/classes/class_entry.h"
#include "korvath/races/race_entry.h"

namespace classes {

// ReadClasses: the classes of classes.txt open to the race in the world and, in mode 'P',
// to the scores (after racial adjustment); empty when none is (the caller reports that).
// A missing file shows "CLASSES.TXT is missing !" and ends the program (throws
// app::ProgramEnd after a key).
std::vector<ClassEntry> ReadClasses(const app::Context& context, const worlds::WorldEntry& world,
                                    const races::RaceEntry& race, char mode,
                                    const attributes::Attributes& attributes);

// SelectClasses: the class list. Enter chooses a class when the race allows it together
// with those chosen before (level 1, marked) or unchooses a chosen one; Esc ends the step
// once a class is chosen. Returns the chosen classes in the order chosen, and clears the
// screen; empty when the list is.
std::vector<ClassEntry> SelectClasses(const app::Context& context, std::vector<ClassEntry> classes,
                                      const races::RaceEntry& race);

}  // namespace classes
