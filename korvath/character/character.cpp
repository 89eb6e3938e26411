/*
 * Scans the classes for one whose group equals the text exactly; an empty list gives false.
 */
#include "korvath/character/character.h"

#include <algorithm>

namespace character {

bool HasClassOfGroup(const std::vector<classes::ClassEntry>& classes, std::string_view group) {
  return std::any_of(classes.begin(), classes.end(),
                     [&](const classes::ClassEntry& c) { return c.group == group; });
}

}  // namespace character
