#pragma once
// Writes the spellbook, asking before an existing file is replaced and for another name
// when the user declines, the name is empty or the file cannot be written.

#include <string>
#include <vector>

#include "common/app/context.h"
#include "common/spells/spell_entry.h"

namespace lumeric {

// Returns the name the book was written under.
std::string WriteSpellbook(const app::Context& context, std::string fileName, bool overwrite,
                           bool update, const std::vector<spells::SpellEntry>& spells);

}  // namespace lumeric
