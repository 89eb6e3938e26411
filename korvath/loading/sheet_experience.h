#pragma once
// The experience a character file shows on its "XP" line (long and short form alike).

#include <cstdint>
#include <string>

namespace loading {

// The number after the "XP" line's colon; 0 when the sheet has no such line before its
// last line or the number cannot be read.
std::int32_t ReadSheetExperience(const std::string& content);

}  // namespace loading
