#pragma once
// The source and school lists on which the user switches books and schools off and on.

#include <vector>

#include "common/screen/context.h"
#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"

namespace spells {

// "Deselect Sources : ": Enter switches the book under the bar off or on; Esc ends the list
// and clears the screen. Only the `selected` flags change.
void ToggleSources(const app::Context& context, std::vector<SourceEntry>& sources);
// "Deselect schools : ": the same for the schools; Esc leaves the screen as it stands.
void ToggleSchools(const app::Context& context, std::vector<SchoolEntry>& schools);

}  // namespace spells
