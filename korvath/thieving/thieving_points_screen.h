#pragma once
// The screen on which thieving points are spent.

#include <cstdint>

#include "common/screen/context.h"
#include "korvath/thieving/thieving_skills.h"

namespace thieving {

// Enter on a skill spends five points on it (or, with fewer left, takes five back); Esc ends
// the screen, after a question when points are left (they are then lost).
void DistributeThievingPoints(const app::Context& context, ThievingSkills& skills, int& points,
                              std::uint8_t skillMaximum);

}  // namespace thieving
