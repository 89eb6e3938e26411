#pragma once
// The spellbook file: a framed table of 78-character lines in code page 437 with CRLF ends,
// one line per spell; and the reading back of its spells for an update.

#include <string>
#include <vector>

#include "common/spells/spell_entry.h"

namespace lumeric {

// The whole file for the spells, in their order.
std::string FormatSpellbook(const std::vector<spells::SpellEntry>& spells);

// The spells of an earlier spellbook, by column positions: after six header lines, the name
// from columns 3 to 42 (trailing blanks removed) and the level digit of column 47; a line
// without a digit there adds nothing, the first line with an empty name ends the list.
// Only `name` and `level` are filled.
std::vector<spells::SpellEntry> ParseOldSpellbook(const std::string& content);

}  // namespace lumeric
