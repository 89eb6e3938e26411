/*
 * Picks the long or short form and joins its lines into one string; the last line gets its CR LF
 * too, and no lines give an empty string.
 */
#include "korvath/sheet/character_sheet.h"

#include "korvath/sheet/long_sheet.h"
#include "korvath/sheet/short_sheet.h"

namespace sheet {

std::string CharacterSheet(const character::Character& character, bool longSheet) {
  return WithLineEnds(longSheet ? LongSheetLines(character) : ShortSheetLines(character));
}

std::string WithLineEnds(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace sheet
