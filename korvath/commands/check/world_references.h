#pragma once
// World lists that name worlds worlds.txt does not have.

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "korvath/commands/check/data_set.h"
#include "korvath/commands/check/reference_index.h"

namespace data_check {

// Where a record stands and how a finding names it ("race \"Dwarf\"").
struct RecordPlace {
  std::string file;
  int line = 0;
  std::string record;
};

// Reports a world list that admits no world of the list (an empty one only when
// `emptyAdmitsAll` is false), else each code in it that names no world. True when the list
// admits some world.
bool CheckWorldList(const RecordPlace& place, const std::string& worldList, bool emptyAdmitsAll,
                    ReferenceIndex& index, text::Diagnostics& findings);

// The world lists of the races and classes, and worlds no race lives in.
void CheckWorldReferences(const DataSet& data, ReferenceIndex& index, text::Diagnostics& findings);

}  // namespace data_check
