/*
 * Pads a number with leading spaces to at least two characters: 7 gives " 7", while 18 and 100
 * stay as they are.
 */
#include "korvath/attributes/attribute_names.h"

namespace attributes {

std::string TwoWide(int number) {
  std::string text = std::to_string(number);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

}  // namespace attributes
