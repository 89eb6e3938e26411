#pragma once
// Reading the three catalogue files of the working folder for a spell step. A missing file
// shows its message and ends the program (throws app::ProgramEnd after a key).

#include <string>
#include <vector>

#include "common/screen/context.h"
#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"
#include "common/spells/spell_catalogue.h"
#include "common/text/diagnostics.h"
#include "common/worlds/world_entry.h"

namespace spells {

std::vector<SchoolEntry> ReadSchools(const app::Context& context,
                                     text::Diagnostics* diagnostics = nullptr);
std::vector<SourceEntry> ReadSources(const app::Context& context,
                                     text::Diagnostics* diagnostics = nullptr);
// The content of spells.txt.
std::string ReadSpellFile(const app::Context& context);
// The spells the world, the selected sources and the schools in use admit.
SpellCatalogue ReadSpells(const app::Context& context, const std::vector<SchoolEntry>& schools,
                          const std::vector<SourceEntry>& sources, const worlds::WorldEntry& world,
                          text::Diagnostics* diagnostics = nullptr);

}  // namespace spells
