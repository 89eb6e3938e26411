#pragma once
// Numbers as screens and sheets write them.

#include <string>

namespace text {

// Right-aligned in a field of `places` characters; a longer number takes the room it needs.
std::string InPlaces(int value, int places);

}  // namespace text
