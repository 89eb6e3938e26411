#pragma once
// A race's class list written back in its normalised form: no blanks after the commas, no
// "(20)", lines kept short, each but the last ending with ",", the last with ";".

#include <string>
#include <vector>

#include "korvath/races/race_entry.h"

namespace tools {

std::vector<std::string> ClassListLines(const std::vector<races::RaceClass>& classes);

}  // namespace tools
