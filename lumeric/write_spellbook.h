#pragma once
// Writes the spellbook, asking before an existing file is replaced and for another name
// when the user declines, the name is no short name (the box says why) or the file cannot
// be written.

#include <string>
#include <vector>

#include "common/screen/context.h"
#include "common/spells/spell_entry.h"
#include "common/text/text_file_form.h"

namespace lumeric {

// Returns the name the book was written under. The file is written in `form` (CP437 with
// CR LF unless korvath.ini asks for UTF-8), followed by `below` (the bytes the player wrote
// below the book an update started from) as they stand.
std::string WriteSpellbook(const app::Context& context, std::string fileName, bool overwrite,
                           bool update, const std::vector<spells::SpellEntry>& spells,
                           text::TextFileForm form = {}, const std::string& below = {});

}  // namespace lumeric
