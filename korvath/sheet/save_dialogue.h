#pragma once
// The save dialogue: the character's name, whether to save, the file name, and writing
// the character file.

#include "common/app/context.h"
#include "korvath/character/character.h"

namespace sheet {

// Asks for the name (stored in the character) and, if the user wants to save, for a file
// name, and writes the long or short sheet there. A character raised from a file (mode
// "R") keeps the lines the player added below its old sheet. The file is replaced in one
// step, so an interrupted save leaves the old file or the new one; a file that cannot be
// written is reported and the save question asked again.
void SaveCharacter(const app::Context& context, character::Character& character, bool longSheet,
                   char mode);

}  // namespace sheet
