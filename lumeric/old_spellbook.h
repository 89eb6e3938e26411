#pragma once
// The spellbook an update starts from.

#include <string>

#include "common/files/file_root.h"
#include "lumeric/spellbook_file.h"

namespace lumeric {

// Empty unless `update` is set and the file is there; otherwise its spells by column
// positions and the player's bytes below it. A book that is there but refused (not a regular
// file, too large, not readable) throws files::FileError with the reason, so that nothing
// replaces a book that could not be read.
OldSpellbook ReadOldSpellbook(const files::FileRoot& files, const std::string& fileName,
                              bool update);

}  // namespace lumeric
