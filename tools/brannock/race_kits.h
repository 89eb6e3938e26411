#pragma once
// brannock: a race file (current format) with the thief kits added to every race that has
// Thief but not Acrobat, and every race's class list rewritten in its normalised form.

#include <string>

#include "tools/common/conversion.h"

namespace tools {

// Everything but the class lists is copied as it stands. An input that ends inside a race
// ends the conversion; what was read of it is copied unchanged.
Conversion AddKitsToRaces(const std::string& input);

}  // namespace tools
