#pragma once
// The character as one self-contained HTML page, printable as a classic character sheet.

#include <string>

#include "korvath/character/character.h"

namespace html_sheet {

// The whole page, UTF-8: no scripts, no fonts or pictures from elsewhere.
std::string HtmlSheet(const character::Character& character);
// The name of the page written beside a character file: "Tamsin.MK" gives "Tamsin.MK.html".
std::string HtmlFileName(const std::string& sheetFileName);

}  // namespace html_sheet
