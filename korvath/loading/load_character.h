#pragma once
// LoadCharacter: the character file question of Raise level mode and reading the file.

#include <vector>

#include "common/screen/context.h"
#include "common/worlds/world_entry.h"
#include "korvath/character/character.h"
#include "korvath/loading/saved_character.h"

namespace loading {

// Asks for the character file until one reads as a character sheet; a name with a path, a
// missing file, a folder, a file that cannot be read and a file that is no sheet are each
// said, and the question comes again with the last entry. A name the folder holds only in
// another letter case names that file. Fills the character's name, hit points, experience
// (the least a raise may enter), alignment, attributes, thieving skills, spells and loaded
// file name (as the folder has it); takes the world the file names from `worlds` (cutting
// the list to it), or lets the user pick one when none matches. Returns the race, class and
// proficiency names the matching steps look up.
Placeholders LoadCharacter(const app::Context& context, character::Character& character,
                           std::vector<worlds::WorldEntry>& worlds);

}  // namespace loading
