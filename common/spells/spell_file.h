#pragma once
// spells.txt: one spell per record of two lines,
//   name;schools;level;worlds;
//   source code;source text;page;weight;

#include <string>
#include <string_view>
#include <vector>

#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"
#include "common/spells/spell_catalogue.h"
#include "common/text/diagnostics.h"

namespace spells {

// A spell as its two lines give it, with the fields only the filters use.
struct SpellRecord {
  SpellEntry spell;
  std::string worlds;      // at most 5 characters; empty = every world
  std::string sourceCode;  // at most 5 characters
};

// Every spell record of the content, in file order, before any filter.
std::vector<SpellRecord> ParseSpellRecords(const std::string& content,
                                           text::Diagnostics* diagnostics = nullptr);

// Whether the world, the selected sources and the schools in use admit the spell.
bool SpellAdmitted(const SpellRecord& record, const std::vector<SchoolEntry>& schools,
                   const std::vector<SourceEntry>& sources, std::string_view worldCode);

// The spells of the content that the world, the selected sources and the schools in use
// admit, in file order, with their counts and weight sums per level.
SpellCatalogue ParseSpells(const std::string& content, const std::vector<SchoolEntry>& schools,
                           const std::vector<SourceEntry>& sources, std::string_view worldCode,
                           text::Diagnostics* diagnostics = nullptr);

}  // namespace spells
