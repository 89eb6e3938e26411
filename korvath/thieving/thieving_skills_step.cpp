/*
 * Works out the starting skills and points, lets the points screen change both in a local copy if
 * there are points, then stores the skills; points left over are dropped.
 */
#include "korvath/thieving/thieving_skills_step.h"

#include "korvath/thieving/starting_skills.h"
#include "korvath/thieving/thieving_points_screen.h"

namespace thieving {

void SetThievingSkills(const app::Context& context, character::Character& character,
                       std::uint8_t skillMaximum, char mode) {
  StartingSkills start = StartingThievingSkills(character, mode);
  if (start.points > 0) DistributeThievingPoints(context, start.skills, start.points, skillMaximum);
  character.thievingSkills = start.skills;
}

}  // namespace thieving
