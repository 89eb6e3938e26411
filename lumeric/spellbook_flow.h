#pragma once
// lumeric's one run: world, sources, schools, the catalogue, the old spells of an update,
// the spell numbers, the random choice, the hand selection and the spellbook file.

#include "common/screen/context.h"
#include "lumeric/spellbook_arguments.h"

namespace lumeric {

// Ends without writing when the catalogue admits no spell. A missing catalogue file ends the
// program through app::ProgramEnd.
void DrawUpSpellbook(const app::Context& context, const SpellbookArguments& arguments);

}  // namespace lumeric
