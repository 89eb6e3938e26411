#pragma once
// What the character's classes mean for the spell step.

#include <vector>

#include "common/spells/school_entry.h"
#include "korvath/classes/class_entry.h"

namespace spellbook {

// The highest level among the classes of group "Wizard"; 0 when there is none.
int MageLevel(const std::vector<classes::ClassEntry>& classes);

// Every school named in the opposition schools of a class that casts wizard spells (one at
// level 20 of spell level 1) is deselected; the user may switch it on again.
void ExcludeOpposedSchools(const std::vector<classes::ClassEntry>& classes,
                           std::vector<spells::SchoolEntry>& schools);

}  // namespace spellbook
