#pragma once
// Keys that leave the Player-mode assignment of six values from any state: every value
// taken back (the first Enter on an attribute adds or drops a selected value, the next
// ones take values back), then value k placed on attribute k, then Esc. For runs of
// random keys (tests and the session fuzz target), which cannot leave that screen by
// chance.

#include <cstdint>
#include <vector>

#include "common/screen/key_input.h"
#include "korvath/attributes/attribute_value.h"

namespace attributes {

inline std::vector<std::uint8_t> PlaceEveryValueKeys() {
  using namespace screen::keys;
  std::vector<std::uint8_t> keys;
  const auto enterOn = [&keys](std::uint8_t window, int row) {
    keys.push_back(window);
    keys.insert(keys.end(), kAttributeCount, kUp);
    keys.insert(keys.end(), row, kDown);
    keys.push_back(kEnter);
  };
  for (int a = 0; a < kAttributeCount; ++a) {
    for (int press = 0; press <= kAttributeCount; ++press) enterOn(kRight, a);
  }
  for (int k = 0; k < kAttributeCount; ++k) {
    enterOn(kLeft, k);
    enterOn(kRight, k);
  }
  keys.push_back(kEsc);
  return keys;
}

}  // namespace attributes
