#pragma once
// Finding what a character file names in the current world's race and class catalogues.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/classes/class_entry.h"
#include "korvath/loading/saved_character.h"
#include "korvath/races/race_entry.h"

namespace loading {

// The race of that exact name, else the first whose name begins with the name read (the
// sheet's column may have cut it); taken out of the list. None when no race matches.
std::optional<races::RaceEntry> TakeRace(std::vector<races::RaceEntry>& races,
                                         std::string_view name);

// The catalogue's classes named exactly by the file, in the file's order (the order they
// were chosen in, on which the weapons a class opens or closes depend), each with the
// level read as its previous level, the thieving skills read as its base values and the
// level limit of the race's class entry of exactly its name (when there is one). None when
// a class of the file is not in the catalogue.
std::optional<std::vector<classes::ClassEntry>> MatchedClasses(
    std::vector<classes::ClassEntry> catalogue, const races::RaceEntry& race,
    const std::vector<ClassPlaceholder>& placeholders,
    const std::array<std::int16_t, 8>& thievingSkills);

}  // namespace loading
