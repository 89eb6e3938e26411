#pragma once
// The method file: sixteen little-endian signed 16-bit words, 32 bytes, no header.

#include <string>
#include <string_view>

#include "korvath/rolling/rolling_method.h"

namespace attributes {

constexpr int kMethodFileSize = 32;

// The 32 bytes of a method; a flag is written as 1 or 0.
std::string EncodeMethod(const RollingMethod& method);
// A method from the bytes of a file: only the word 1 sets a flag; words a short file lacks
// are 0 (such a method cannot be rolled). Bytes after the 32nd are ignored.
RollingMethod DecodeMethod(std::string_view bytes);

}  // namespace attributes
