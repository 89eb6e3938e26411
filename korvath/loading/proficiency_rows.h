#pragma once
// One row of the sheet's proficiency list: the weapon column and the non-weapon column.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace loading {

// A column's entry: its name (for a non-weapon proficiency, the name followed by as much of
// the check text as the column holds) and its one-digit slot count, none when unreadable.
struct ProficiencyColumn {
  std::string text;
  std::optional<std::uint8_t> slots;
};

struct ProficiencyRow {
  std::optional<ProficiencyColumn> weapon;
  std::optional<ProficiencyColumn> nonweapon;
  // Both columns are empty: the row after the list.
  bool Blank() const { return !weapon && !nonweapon; }
};

// The row of the long or the short form: the weapon column is the 27 characters after the
// line's first, its name with a specialised weapon's "(sp)" removed; the non-weapon column
// is what follows the first code 179.
ProficiencyRow ReadProficiencyRow(std::string_view line);

}  // namespace loading
