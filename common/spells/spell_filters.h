#pragma once
// The three tests a spell of spells.txt must pass to enter the catalogue.

#include <string_view>
#include <vector>

#include "common/spells/school_entry.h"
#include "common/spells/source_entry.h"

namespace spells {

// An empty world field admits the spell everywhere; otherwise the world's code must occur
// in it (an empty code occurs nowhere).
bool WorldAdmits(std::string_view spellWorlds, std::string_view worldCode);

// Some selected book with a non-empty code whose code occurs in the spell's source code.
bool SourceAdmits(const std::vector<SourceEntry>& sources, std::string_view sourceCode);

// The spell's schools text after the first occurrence of every deselected school that keeps
// no spells of this level has been taken out: it passes while its first character that is
// not a comma stands before its last character.
bool SchoolsAdmit(const std::vector<SchoolEntry>& schools, std::string_view spellSchools,
                  int level);

}  // namespace spells
