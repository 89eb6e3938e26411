#pragma once
// The save dialogue: the character's name, whether to save, the file name, and writing
// the character file.

#include <optional>
#include <string>

#include "common/screen/context.h"
#include "common/text/text_file_form.h"
#include "korvath/character/character.h"

namespace sheet {

// Asks for the name (stored in the character) and, if the user wants to save, for a file
// name, and writes the long or short sheet there. A character raised from a file (mode
// "R") keeps the lines the player added below its old sheet. The file is replaced in one
// step, so an interrupted save leaves the old file or the new one; a file that cannot be
// written is reported and the save question asked again. The file is written in `form`
// (CP437 with CR LF unless the settings ask for UTF-8). Returns the name of the file
// written; none when nothing was saved.
std::optional<std::string> SaveCharacter(const app::Context& context,
                                         character::Character& character, bool longSheet, char mode,
                                         text::TextFileForm form = {});
// The box "Cannot write NAME : reason" (cut to the box), and any key.
void ShowWriteFailure(const app::Context& context, const std::string& fileName,
                      const std::string& reason);

}  // namespace sheet
