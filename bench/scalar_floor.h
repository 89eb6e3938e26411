#pragma once
// The floor a reader can reach without vectorised splitting: one plain pass over the bytes.

#include <cstddef>
#include <string_view>

namespace bench {

// Splits the bytes into lines, cuts every line into its fields at ";", ",", ":" and "." up to
// a "#", trims each field's blanks and converts every field that is a decimal number; the
// fields are views kept in fixed arrays, nothing is allocated or copied. Returns a sum of
// what it found, so that none of the work is optimised away.
std::size_t ScalarTokenizerFloor(std::string_view content);

}  // namespace bench
