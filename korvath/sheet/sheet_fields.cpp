/*
 * Turns numbers and texts into the forms that sheet lines are put together from; each function
 * returns a new string and keeps no state.
 */
#include "korvath/sheet/sheet_fields.h"

#include "korvath/sheet/box_codes.h"

namespace sheet {

std::string PaddedTo(std::string text, std::size_t column) {
  if (text.size() < column) text.append(column - text.size(), ' ');
  return text;
}

std::string Plain(int value) {
  return std::to_string(value);
}

std::string Signed(int value) {
  if (value > 0) return "+" + Plain(value);
  if (value < 0) return Plain(value);
  // The blank keeps zero as wide as a signed digit such as "+3".
  return " 0";
}

std::string Separated(std::span<const std::uint8_t> values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The divider goes before each value but the first, so an empty span gives an empty text.
    if (i > 0) text += codes::kDivider;
    text += Plain(values[i]);
  }
  return text;
}

}  // namespace sheet
