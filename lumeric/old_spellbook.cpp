/*
 * Reads the file only for an update and hands its text to ParseOldSpellbook; a file without
 * content to return gives an empty list, as without an update.
 */
#include "lumeric/old_spellbook.h"

#include "lumeric/spellbook_file.h"

namespace lumeric {

std::vector<spells::SpellEntry> ReadOldSpellbook(const files::FileRoot& files,
                                                 const std::string& fileName, bool update) {
  if (!update) return {};
  const std::optional<std::string> content = files.ReadFile(fileName);
  return content ? ParseOldSpellbook(*content) : std::vector<spells::SpellEntry>{};
}

}  // namespace lumeric
