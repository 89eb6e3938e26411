#pragma once
// classconv: a first-generation class file to the second generation. Every class gets the
// nine alignments, a backstab line of zeros and an empty psionic table.

#include <string>

#include "tools/common/conversion.h"

namespace tools {

// The message of a file whose attribute line does not start with a digit.
inline constexpr const char* kWrongFormat = "File is of wrong format !";

// Refuses (with kWrongFormat, no output) a class whose attribute line does not start with
// a digit. An input that ends inside a class ends the conversion; what was copied stays.
Conversion ConvertFirstGeneration(const std::string& input);

}  // namespace tools
