#pragma once
// worlds.txt: one world per line, "name;code;".

#include <string>
#include <vector>

#include "common/text/diagnostics.h"
#include "common/worlds/world_entry.h"

namespace worlds {

// The worlds of the file's content, in file order.
std::vector<WorldEntry> ParseWorlds(const std::string& content,
                                    text::Diagnostics* diagnostics = nullptr);

}  // namespace worlds
