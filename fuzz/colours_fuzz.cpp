// colour.ini: any bytes give fifteen colours.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/screen/colour_scheme.h"
#include "fuzz/fuzz_input.h"

// Parses any bytes as a colour scheme and traps unless each of the fifteen roles has its input
// byte, or its default where the input is too short.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > fuzz_input::kMostBytes) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const screen::ColourScheme scheme = screen::ParseColours(bytes);
  for (int i = 0; i < 15; ++i) {
    // With 3 bytes, roles 0 to 2 come from the input and 3 to 14 from the defaults.
    const int expected = static_cast<std::size_t>(i) < size ? static_cast<std::uint8_t>(bytes[i])
                                                            : screen::ColourScheme::kDefaults[i];
    if (scheme[static_cast<screen::Role>(i)] != expected) __builtin_trap();
  }
  return 0;
}
