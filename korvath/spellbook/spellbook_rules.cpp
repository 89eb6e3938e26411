/*
 * Reads two things off the class list: how high the character stands as a wizard, and which
 * schools start switched off. The first goes by the class group, the second by the spell table, so
 * a class can count for one and not the other.
 */
#include "korvath/spellbook/spellbook_rules.h"

#include <algorithm>

namespace spellbook {

int MageLevel(const std::vector<classes::ClassEntry>& classes) {
  int level = 0;
  for (const classes::ClassEntry& entry : classes) {
    if (entry.group == classes::kWizard) level = std::max<int>(level, entry.level);
  }
  return level;
}

void ExcludeOpposedSchools(const std::vector<classes::ClassEntry>& classes,
                           std::vector<spells::SchoolEntry>& schools) {
  for (const classes::ClassEntry& entry : classes) {
    if (entry.wizardSpellsByLevel[classes::kLevels - 1][0] == 0) continue;
    for (spells::SchoolEntry& school : schools) {
      // A substring search, so the field may hold several names, as in "Necromancy, Enchantment".
      if (entry.oppositionSchools.find(school.name) != std::string::npos) school.selected = false;
    }
  }
}

}  // namespace spellbook
