#pragma once
// One line of the sheet's spell list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loading {

struct SpellLine {
  std::string name;                   // empty: the list has ended
  std::optional<std::uint8_t> level;  // none when column 47 holds no spell level
};

// The name is the line's first 40 characters without the long form's frame, trimmed; the
// level is the digit in column 47, where both forms end it.
SpellLine ReadSpellLine(std::string_view line);

}  // namespace loading
