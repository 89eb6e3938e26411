#pragma once
// References of spells.txt: spells whose world field admits no world, whose source code
// names no book of sources.txt, or whose schools name no school of schools.txt.

#include "common/text/diagnostics.h"
#include "korvath/commands/check/data_set.h"
#include "korvath/commands/check/reference_index.h"

namespace data_check {

void CheckSpellReferences(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings);

}  // namespace data_check
