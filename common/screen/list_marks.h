#pragma once
// Marked states of list entries, the colours a row takes in each, and how the list
// patterns paint one entry.

#include <cstdint>
#include <string_view>

#include "common/screen/colour_scheme.h"
#include "common/screen/context.h"

namespace screen {

enum class Mark { kNone, kFirst, kSecond };

// Text colour of a row: plain, or under the bar.
int RowTextColour(const ColourScheme& scheme, Mark mark, bool underBar);

// Where one entry of a list stands: its label's column and row, and the bar's columns.
struct EntryPlace {
  int labelX, y;
  int barLeft, barRight;
};

// The label in its mark's colour, then the bar's cells recoloured: the bar colours under
// the bar, else the plain colours on the screen background.
void PaintEntry(const app::Context& context, const EntryPlace& place, std::string_view label,
                Mark mark, bool underBar);

// The scroll markers: entries before the first shown, entries after the last shown.
constexpr std::uint8_t kUpMarker = 30, kDownMarker = 31;

// A scroll marker in the marker colour when shown, else a blank.
void PaintScrollMarker(const app::Context& context, int x, int y, std::uint8_t code, bool shown);

}  // namespace screen
