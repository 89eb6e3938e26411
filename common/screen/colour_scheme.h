#pragma once
// The fifteen colours every screen takes by role, and colour.ini.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/text/diagnostics.h"

namespace files {
class FileRoot;
}

namespace screen {

enum class Role : int {
  kBackground = 0,     // screen and unhighlighted list rows
  kFrame = 1,          // frame lines and shadow
  kBarBackground = 2,  // highlight bar
  kScrollMarker = 3,   // list markers 30 and 31
  kTitle = 4,
  kPrompt = 5,
  kError = 6,
  kText = 7,
  kBarText = 8,
  kMarkedText = 9,        // first marked state
  kBarMarkedText = 10,    // bar on an entry in the first marked state
  kMarkedTwiceText = 11,  // second marked state
  kBarMarkedTwiceText = 12,
  kHelpTitle = 13,
  kHelpText = 14,
};

class ColourScheme {
 public:
  static constexpr std::array<std::uint8_t, 15> kDefaults = {0, 7, 7, 9,  2,  2, 4, 7,
                                                             0, 8, 8, 15, 15, 4, 7};
  ColourScheme() : colours_(kDefaults) {}
  int operator[](Role role) const { return colours_[static_cast<int>(role)]; }
  std::uint8_t& at(int index) { return colours_.at(index); }

 private:
  std::array<std::uint8_t, 15> colours_;
};

// The scheme of colour.ini's bytes: one colour per byte, in role order; colours the file
// lacks keep their defaults and bytes after the fifteenth are ignored (both reported).
ColourScheme ParseColours(std::string_view bytes, text::Diagnostics* diagnostics = nullptr);
// From colour.ini when it exists; bytes it lacks keep their defaults.
ColourScheme LoadColours(const files::FileRoot& files);

}  // namespace screen
