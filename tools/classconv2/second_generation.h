#pragma once
// classconv2: a second-generation class file to the current format. Every class gets an
// empty opposition-schools line. The input is not checked.

#include <string>

#include "tools/common/conversion.h"

namespace tools {

// An input that ends inside a class ends the conversion; what was copied stays.
Conversion ConvertSecondGeneration(const std::string& input);

}  // namespace tools
