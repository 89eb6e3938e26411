#pragma once
// Description lines of races and classes wider than the notes column of the long character
// sheet, where each is printed after one blank inside the frame.

#include <cstddef>

#include "common/text/diagnostics.h"
#include "korvath/commands/check/data_set.h"
#include "korvath/commands/check/reference_index.h"

namespace data_check {

// The widest description line the long sheet's notes hold: 76 columns inside the frame, the
// first of them blank.
constexpr std::size_t kNotesWidth = 75;

void CheckDescriptionWidths(const DataSet& data, ReferenceIndex& index,
                            text::Diagnostics& findings);

}  // namespace data_check
