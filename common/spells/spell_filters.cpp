/*
 * Decides whether a spell's worlds, source code and schools pass the filters. Matching is by
 * substring and case-sensitive, so a short code also matches inside a longer one.
 */
#include "common/spells/spell_filters.h"

#include <algorithm>
#include <string>

namespace spells {

bool WorldAdmits(std::string_view spellWorlds, std::string_view worldCode) {
  if (spellWorlds.empty()) return true;
  return !worldCode.empty() && spellWorlds.find(worldCode) != std::string_view::npos;
}

bool SourceAdmits(const std::vector<SourceEntry>& sources, std::string_view sourceCode) {
  // With no sources at all any_of gives false, so no spell is admitted.
  return std::any_of(sources.begin(), sources.end(), [&](const SourceEntry& source) {
    return source.selected && !source.code.empty() &&
           sourceCode.find(source.code) != std::string_view::npos;
  });
}

bool SchoolsAdmit(const std::vector<SchoolEntry>& schools, std::string_view spellSchools,
                  int level) {
  std::string left(spellSchools);
  for (const SchoolEntry& school : schools) {
    if (school.selected || school.keptUpToLevel >= level || school.name.empty()) continue;
    const std::size_t at = left.find(school.name);
    if (at != std::string::npos) left.erase(at, school.name.size());
  }
  // With "Illusion, Alteration" and both struck out, ", " is left: first is 1, and 1 + 1 is not
  // below the length 2, so the spell is refused.
  const std::size_t first = left.find_first_not_of(',');
  // Counted from 1, the position first + 1 must lie below the length.
  return first != std::string::npos && first + 1 < left.size();
}

}  // namespace spells
