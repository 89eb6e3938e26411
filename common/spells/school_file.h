#pragma once
// schools.txt: one school per line, "name;kept up to level;".

#include <string>
#include <vector>

#include "common/spells/school_entry.h"
#include "common/text/diagnostics.h"

namespace spells {

// The schools of the file's content, in file order, every one selected.
std::vector<SchoolEntry> ParseSchools(const std::string& content,
                                      text::Diagnostics* diagnostics = nullptr);

}  // namespace spells
