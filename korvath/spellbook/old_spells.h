#pragma once
// A raised character's spellbook: its old spells stay, whatever the new draw leaves out.

#include <string_view>
#include <vector>

#include "common/spells/level_counts.h"
#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"
#include "common/spells/spell_catalogue.h"
#include "common/spells/spell_file.h"

namespace spellbook {

struct BookCatalogue {
  // In file order: the spells the world, the sources and schools admit, and every spell
  // the old spells name (chosen and fixed), admitted or not.
  spells::SpellCatalogue catalogue;
  spells::LevelCounts knownPerLevel{};
  std::size_t admitted = 0;                 // the spells the choices admit
  std::vector<spells::SpellEntry> dropped;  // old spells that name no spell of the file
};

// The catalogue of the spell step with the old spells found among all the file's spells
// (loading::MatchSheetSpells), so switching a source book or a school off for the new draw
// never takes a spell out of the book.
BookCatalogue CatalogueWithOldSpells(std::vector<spells::SpellRecord> records,
                                     const std::vector<spells::SchoolEntry>& schools,
                                     const std::vector<spells::SourceEntry>& sources,
                                     std::string_view worldCode,
                                     const std::vector<spells::SpellEntry>& oldSpells);

}  // namespace spellbook
