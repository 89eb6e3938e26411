#pragma once
// spellconv: the old one-line spell list to the two lines per spell of spells.txt.

#include <string>
#include <string_view>

#include "tools/common/conversion.h"

namespace tools {

struct SpellLines {
  std::string first;   // name (with ten blanks added before its ";"), schools, level, world
  std::string second;  // source code, the empty source text and page, then the rest
};

// Splits an old line at its first five ";". With fewer, the missing pieces are empty: the
// first line holds what there is up to the fourth ";", the second begins with what is left.
SpellLines SplitOldSpellLine(std::string_view line);

// Comment lines (a "#" first, blanks before it allowed) and lines without ";" are copied,
// empty lines dropped, every other line split in two, a "#" further right included; a first
// line whose "#" spells.txt would take for a comment is noted.
Conversion ConvertOldSpells(const std::string& input);

}  // namespace tools
