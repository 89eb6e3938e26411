#pragma once
// What the schools, sources and spells readers do with a field after common/text's field
// walker has cut it: blanks dropped, a number kept in the width its record stores it in
// (reported for the line the reader returned last when it does not fit).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/line_reader.h"

namespace spells {

// The text with every blank (code 32) removed.
std::string WithoutBlanks(std::string_view text);

// The number as an 8-bit unsigned and a 16-bit signed field store it; a value that does not
// fit is reported with what is kept.
std::uint8_t InByte(std::int32_t value, std::string_view field, const text::LineReader& reader);
std::int16_t InWord(std::int32_t value, std::string_view field, const text::LineReader& reader);

}  // namespace spells
