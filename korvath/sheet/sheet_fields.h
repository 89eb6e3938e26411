#pragma once
// The number and padding forms the character sheet and the summary screen write.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace sheet {

// Appends blanks until the text holds `column` characters; a longer text is not cut.
std::string PaddedTo(std::string text, std::size_t column);
// Right-aligned in a field of `places` characters; a longer number takes the room it needs.
std::string InPlaces(int value, int places);
// Without leading blanks.
std::string Plain(int value);
// "+n" for a positive value, "-n" for a negative one, " 0" for zero.
std::string Signed(int value);
// The values plain, separated by code 179.
std::string Separated(std::span<const std::uint8_t> values);

}  // namespace sheet
