#pragma once
// The attributes' short names on the attribute screens.

#include <array>
#include <string_view>

#include "korvath/attributes/attribute_value.h"

namespace attributes {

inline constexpr std::array<std::string_view, kAttributeCount> kShortNames{"Str", "Dex", "Con",
                                                                           "Int", "Wis", "Cha"};

}  // namespace attributes
