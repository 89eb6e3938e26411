#pragma once
// sources.txt: one source book per line, "name;code;".

#include <string>
#include <vector>

#include "common/spells/source_entry.h"
#include "common/text/diagnostics.h"

namespace spells {

// The source books of the file's content, in file order, every one selected.
std::vector<SourceEntry> ParseSources(const std::string& content,
                                      text::Diagnostics* diagnostics = nullptr);

}  // namespace spells
