#pragma once
// MatchRace and MatchClasses: the loaded character's race and classes taken from the
// current world's catalogues; a character they do not offer belongs to another world.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/screen/context.h"
#include "korvath/classes/class_entry.h"
#include "korvath/loading/saved_character.h"
#include "korvath/races/race_entry.h"

namespace loading {

// The race the file names, taken from the catalogue (the rest released). A race the
// catalogue lacks shows "Character belongs to different world !" and, after a key, ends the
// program (throws app::ProgramEnd).
races::RaceEntry MatchRace(const app::Context& context, std::vector<races::RaceEntry>& races,
                           std::string_view raceName);

// The classes the file names, with their previous levels (MatchedClasses); a class the
// catalogue lacks ends the program as MatchRace does.
std::vector<classes::ClassEntry> MatchClasses(const app::Context& context,
                                              const races::RaceEntry& race,
                                              std::vector<classes::ClassEntry> catalogue,
                                              const std::vector<ClassPlaceholder>& placeholders,
                                              const std::array<std::int16_t, 8>& thievingSkills);

}  // namespace loading
