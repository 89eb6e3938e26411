#pragma once
// What each attribute score grants, as the sheets write it: a label and the value's text.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/character/character.h"

namespace sheet {

struct Grant {
  std::string_view label;  // "Hit Prob.", "Learn Spell", ...
  std::string value;       // as the text sheet writes it, blanks of its places included
};

// The grants of Strength, Dexterity, Constitution, Intelligence, Wisdom and Charisma, each
// in the order the sheets list them.
using AttributeGrants = std::array<std::vector<Grant>, attributes::kAttributeCount>;
AttributeGrants AbilityGrants(const character::Character& character);

}  // namespace sheet
