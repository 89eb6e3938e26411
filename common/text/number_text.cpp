/*
 * Pads a number's decimal text with blanks on the left; a minus sign takes one place.
 */
#include "common/text/number_text.h"

namespace text {

std::string InPlaces(int value, int places) {
  std::string digits = std::to_string(value);
  // Without this test the unsigned subtraction would wrap for 100 in 2 places.
  if (digits.size() < static_cast<std::size_t>(places)) {
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), ' ');
  }
  return digits;
}

}  // namespace text
