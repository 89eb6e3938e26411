#pragma once
// What each class of classes.txt gives a character at the table, level by level: levels
// without saving throws, THAC0 or experience, experience that does not rise, and minimum
// scores that no race able to take the class can reach.

#include "common/text/diagnostics.h"
#include "korvath/commands/check/data_set.h"
#include "korvath/commands/check/reference_index.h"

namespace data_check {

void CheckClassLevels(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings);

}  // namespace data_check
