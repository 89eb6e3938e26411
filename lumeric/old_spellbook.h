#pragma once
// The spells of the spellbook an update starts from.

#include <string>
#include <vector>

#include "common/files/file_root.h"
#include "common/spells/spell_entry.h"

namespace lumeric {

// Empty unless `update` is set and the file exists; otherwise its spells by column positions.
std::vector<spells::SpellEntry> ReadOldSpellbook(const files::FileRoot& files,
                                                 const std::string& fileName, bool update);

}  // namespace lumeric
