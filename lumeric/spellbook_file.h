#pragma once
// The spellbook file: a framed table of 78-character lines in code page 437 with CRLF ends,
// one line per spell; and the reading back of its spells for an update.

#include <string>
#include <vector>

#include "common/spells/spell_entry.h"

namespace lumeric {

// The whole file for the spells, in their order.
std::string FormatSpellbook(const std::vector<spells::SpellEntry>& spells);

// An earlier spellbook as an update reads it.
struct OldSpellbook {
  std::vector<spells::SpellEntry> spells;  // only `name` and `level` filled
  std::string below;  // every byte after the book's last line, for the new book to keep
};

// The spells of an earlier spellbook (CP437 or UTF-8, as its frame tells: text::FramedText),
// by column positions: after six header lines, the name from columns 3 to 42 (trailing blanks
// removed) and the level digit of column 47; a line without a digit there adds nothing, the
// first line with an empty name or the book's last line ends the list.
OldSpellbook ParseOldSpellbook(const std::string& content);

}  // namespace lumeric
