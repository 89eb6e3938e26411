#pragma once
// The thieving skills before points are spent, and the points to spend.

#include <optional>
#include <vector>

#include "korvath/character/character.h"
#include "korvath/thieving/thieving_skills.h"

namespace thieving {

// A race whose name begins with "Kender".
bool IsKender(const std::optional<races::RaceEntry>& race);

// The points of the levels gained: for a new character (previous level 0) a class's
// starting points plus its points per level beyond the first.
int ThievingPoints(const std::vector<classes::ClassEntry>& classes);

struct StartingSkills {
  ThievingSkills skills{};
  int points = 0;
};

// The kender special and the highest class base values; in modes 'P' and 'D', for a
// character with points (or a kender), the race's adjustments (only with points) and the
// Dexterity adjustments. In mode 'R' the skills the classes carry from the file, as they are.
StartingSkills StartingThievingSkills(const character::Character& character, char mode);

}  // namespace thieving
