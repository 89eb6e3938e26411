/*
 * Paints list entries and scroll markers in the colours of their state. RowTextColour picks the
 * text colour, and PaintEntry uses it twice, once for the label and once for the bar.
 */
#include "common/screen/list_marks.h"

#include "common/screen/kit.h"

namespace screen {

int RowTextColour(const ColourScheme& scheme, Mark mark, bool underBar) {
  switch (mark) {
    case Mark::kFirst:
      return scheme[underBar ? Role::kBarMarkedText : Role::kMarkedText];
    case Mark::kSecond:
      return scheme[underBar ? Role::kBarMarkedTwiceText : Role::kMarkedTwiceText];
    case Mark::kNone:
      break;
  }
  return scheme[underBar ? Role::kBarText : Role::kText];
}

void PaintEntry(const app::Context& context, const EntryPlace& place, std::string_view label,
                Mark mark, bool underBar) {
  // Plain colour even under the bar: label cells outside the bar's columns keep it.
  context.screen.SetTextColour(RowTextColour(context.scheme, mark, false));
  context.screen.WriteAt(place.labelX, place.y, label);
  const Role background = underBar ? Role::kBarBackground : Role::kBackground;
  // Must follow WriteAt, which would otherwise overwrite the bar's colours.
  PaintBar(context.screen, place.barLeft, place.y, place.barRight, place.y,
           RowTextColour(context.scheme, mark, underBar), context.scheme[background]);
  context.Colour(Role::kText);
}

void PaintScrollMarker(const app::Context& context, int x, int y, std::uint8_t code, bool shown) {
  context.Colour(Role::kScrollMarker);
  // The blank wipes a marker drawn earlier.
  context.screen.PutChar(x, y, shown ? code : ' ');
  context.Colour(Role::kText);
}

}  // namespace screen
