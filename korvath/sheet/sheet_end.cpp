/*
 * Recognises a sheet's closing line by its codes alone, so its length and place in the file need
 * not be known.
 */
#include "korvath/sheet/sheet_end.h"

#include "korvath/sheet/box_codes.h"

namespace sheet {

bool IsSheetLastLine(std::string_view line) {
  const std::size_t end = line.find_last_not_of(' ');
  if (end == std::string_view::npos || line.front() != codes::kLastLine) return false;
  // `end` is the index of the last non-blank, so that many characters from index 1 reach just up
  // to it. For a single code 200 it is 0 and the loop has nothing to check.
  for (char c : line.substr(1, end)) {
    if (c != codes::kDoubleLine && c != codes::kDividerOnDouble && c != codes::kBottomRight) {
      return false;
    }
  }
  return true;
}

}  // namespace sheet
