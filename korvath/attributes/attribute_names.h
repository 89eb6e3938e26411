#pragma once
// The attributes' short names and the two-wide number of the attribute screens.

#include <array>
#include <string>
#include <string_view>

#include "korvath/attributes/attribute_value.h"

namespace attributes {

inline constexpr std::array<std::string_view, kAttributeCount> kShortNames{"Str", "Dex", "Con",
                                                                           "Int", "Wis", "Cha"};

// The number right-aligned in two characters (wider numbers take their room).
std::string TwoWide(int number);

}  // namespace attributes
