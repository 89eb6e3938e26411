/*
 * Passes the character as a one-character string, so a number read has one digit.
 */
#include "korvath/proficiencies/single_digit.h"

#include <string>

#include "common/text/number.h"

namespace proficiencies {

std::optional<int> SingleDigit(char c) {
  return text::ReadNumber(std::string(1, c));
}

}  // namespace proficiencies
