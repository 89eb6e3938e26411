#pragma once
// The options of korvath --init: none of its own; --seed is accepted and has no effect.

#include <string>
#include <vector>

namespace setup {

// The error of a malformed line; empty when the line is fine.
std::string ParseInitOptions(const std::vector<std::string>& arguments);

}  // namespace setup
