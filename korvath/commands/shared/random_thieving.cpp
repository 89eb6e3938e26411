/*
 * Gives a character its starting thieving skills, then spends its points step by step on skills
 * picked at random from those that can still move.
 */
#include "korvath/commands/shared/random_thieving.h"

#include <vector>

#include "korvath/commands/shared/random_picks.h"
#include "korvath/thieving/point_spending.h"
#include "korvath/thieving/starting_skills.h"

namespace batch {

void SetRandomThievingSkills(character::Character& character, std::uint8_t skillMaximum, char mode,
                             random_source::RandomSource& random) {
  thieving::StartingSkills start = thieving::StartingThievingSkills(character, mode);
  // Computed once, before any point is spent, so the limits rest on the starting values and not on
  // skills already raised.
  const auto ranges = thieving::SpendingRanges(start.skills, start.points, skillMaximum);
  while (start.points >= thieving::kPointStep) {
    std::vector<std::size_t> open;
    for (std::size_t s = 0; s < start.skills.size(); ++s) {
      // MovePoints changes what it is given, so the test runs on copies of the skill and the
      // points.
      std::int16_t skill = start.skills[s];
      int points = start.points;
      if (thieving::MovePoints(skill, points, ranges[s])) open.push_back(s);
    }
    // Points can be left over when no skill has room for another step.
    if (open.empty()) break;
    const std::size_t s = open[PickIndex(open.size(), random)];
    thieving::MovePoints(start.skills[s], start.points, ranges[s]);
  }
  character.thievingSkills = start.skills;
}

}  // namespace batch
