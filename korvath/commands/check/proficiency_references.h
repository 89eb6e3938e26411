#pragma once
// References of the proficiency files: group members that name no weapon, weapon
// proficiencies no class is offered, mythoi that bind no class or name no weapon,
// non-weapon groups no class has, and world codes no world has.

#include "common/text/diagnostics.h"
#include "korvath/commands/check/data_set.h"
#include "korvath/commands/check/reference_index.h"

namespace data_check {

void CheckProficiencyReferences(const DataSet& data, ReferenceIndex& index,
                                text::Diagnostics& findings);

}  // namespace data_check
