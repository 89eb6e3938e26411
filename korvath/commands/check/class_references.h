#pragma once
// References between races.txt and classes.txt: class entries, combinations and alias
// members that lead to no class, and classes no race can take.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/classes/class_entry.h"
#include "korvath/commands/check/data_set.h"
#include "korvath/commands/check/reference_index.h"
#include "korvath/races/race_entry.h"

namespace data_check {

// One class of `offered` for each part of the combination: the class of that name, or the
// first one not picked yet that an alias of that name covers. Empty when a part names
// neither.
std::vector<std::string> CombinationClasses(const std::string& combination,
                                            const races::RaceEntry& race,
                                            const std::vector<classes::ClassEntry>& offered);

void CheckClassReferences(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings);

}  // namespace data_check
