/*
 * Cuts the list in one pass from separator to separator.
 */
#include "korvath/commands/check/list_pieces.h"

#include "common/text/trim.h"

namespace data_check {

std::vector<std::string> ListPieces(std::string_view list, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= list.size()) {
    // Without a further separator, end becomes the list's size, so the next start lies past it and
    // the loop ends.
    const std::size_t end = std::min(list.find(separator, start), list.size());
    std::string piece = text::Trim(list.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(std::move(piece));
    start = end + 1;
  }
  return pieces;
}

}  // namespace data_check
