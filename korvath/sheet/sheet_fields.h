#pragma once
// The number and padding forms the character sheet and the summary screen write.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "common/text/number_text.h"

namespace sheet {

// Appends blanks until the text holds `column` characters; a longer text is not cut.
std::string PaddedTo(std::string text, std::size_t column);
using text::InPlaces;
// Without leading blanks.
std::string Plain(int value);
// "+n" for a positive value, "-n" for a negative one, " 0" for zero.
std::string Signed(int value);
// The values plain, separated by code 179.
std::string Separated(std::span<const std::uint8_t> values);

}  // namespace sheet
