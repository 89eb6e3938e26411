#pragma once
// Finding the spells a character file lists among the spells of spells.txt.

#include <cstddef>
#include <optional>
#include <vector>

#include "common/spells/spell_entry.h"

namespace loading {

// The length the long form's spell column cuts a name to.
inline constexpr std::size_t kCutSpellName = 38;

// For each spell of the sheet, in order, the position in `catalogue` of the spell it names,
// or none: the first spell of its level and its whole name; else, only for a name the long
// form's column cut, the first spell of its level whose name begins with it. No catalogue
// spell is taken for two lines of the sheet.
std::vector<std::optional<std::size_t>> MatchSheetSpells(
    const std::vector<spells::SpellEntry>& catalogue,
    const std::vector<spells::SpellEntry>& sheetSpells);

}  // namespace loading
