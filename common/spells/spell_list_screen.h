#pragma once
// The spell list: the hand selection after the random choice.

#include <vector>

#include "common/screen/context.h"
#include "common/spells/spell_entry.h"

namespace spells {

// The catalogue in a two-column list: new chosen spells in the second marked state, fixed
// ones in the first (dark), the others plain. Enter
// deselects a new spell (freeing a choice of its level) or spends a free choice on an
// unchosen spell; fixed spells stay. Esc leaves, after "Still spells left ! Are you sure ?"
// while a level has a free choice ("N" goes back to the list's first page).
void SelectSpells(const app::Context& context, std::vector<SpellEntry>& catalogue);

}  // namespace spells
