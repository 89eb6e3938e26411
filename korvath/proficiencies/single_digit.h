#pragma once
// The one-digit numbers of the proficiency files.

#include <optional>

namespace proficiencies {

// The character read with the data files' number rule: a digit's value, none otherwise.
std::optional<int> SingleDigit(char c);

}  // namespace proficiencies
